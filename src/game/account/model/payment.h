#pragma once

#include <functional>
#include <string>

/// A row of the recharge list.
struct RechargeOffer {
    double rmb = 0;
    int gold = 0;
    int bonus = 0;

    bool operator==(const RechargeOffer&) const = default;
};

/// One purchase as the game asks for it.
struct RechargeInfo {
    double rmb = 0;  ///< In yuan.
    std::string productName = "元宝";
    std::string payProductIndex = "0";  ///< "0" for ingots; for a gift pack its `SellId`, "-" and its `Id`.
};

/// What a channel answers with. Each call fills the fields that concern it.
struct ChannelResult {
    int statusCode = -1;  ///< 0 is success.
    std::string uid;
    std::string token;

    std::string orderId;
    double amount = 0;
    int payId = 0;             ///< The method chosen on our own payment page.
    std::string platformName;  ///< "apple" or "google" for a store purchase.

    // The session of a QQ or WeChat login.
    std::string openKey;
    std::string payToken;
    std::string pf;
    std::string pfKey;
    std::string sessionId;
    std::string sessionType;

    bool succeeded() const { return statusCode == 0; }
};

using ChannelCallback = std::function<void(const ChannelResult&)>;

/// Only paid orders are delivered; the game server then verifies `orderId`.
using PaymentResult = ChannelResult;
using PaymentCallback = std::function<void(const PaymentResult&)>;

enum class Statistic { spLogin, spPay };

/// A login (`uid`) or a verified payment (`amount` in yuan, `gold`), for the channel's statistics.
struct StatisticReport {
    Statistic cmd = Statistic::spLogin;
    std::string uid;
    double amount = 0;
    double gold = 0;
};
