#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/account/model/payment.h"

struct RetailEntry {
    std::string sdkFunc;   ///< The channel adapter's dotted name.
    int isGetAccount = 0;  ///< 1 when the build keeps saved accounts.
    std::string platform;  ///< Builds that name the same platform share their channel accounts.
    std::optional<double> testAmount;

    bool operator==(const RetailEntry&) const = default;
};

/// Store product ids by their price in yuan.
using ProductList = std::map<std::string, std::string>;

/// config/sdkConfig.lua. The adapters and the facade change a few of its fields while the program runs.
struct SdkConfig {
    std::string VERSION;
    std::string SHOWVERSION;
    std::string GAMEID;
    std::string PROJECTID;
    std::string PRODUCTID;

    int ACTIONID_1 = 0;
    int ACTIONID_2 = 0;
    int ACTIONID_3 = 0;
    int ACTIONID_4 = 0;
    int ACTIONID_5 = 0;
    int ACTIONID_6 = 0;
    int ACTIONID_7 = 0;
    int ACTIONID_10 = 0;

    bool OPENNEWTEST = false;  ///< Lists the servers that are being tested.
    bool PAYTEST = false;      ///< Charges the retail entry's `testAmount`.
    bool QUICKREGI = false;
    bool OPENSCENETRACK = true;
    bool ISSCENETRACK = false;
    bool CALLSTARTACTIVE = true;
    bool CRYPTOSALTMD5 = true;
    int INITTIME = 0;  ///< Milliseconds from starting a channel's SDK to its login.

    std::vector<std::string> OFFICIALRETAILIDS;
    std::map<std::string, RetailEntry> RETAILIDS;
    std::vector<RechargeOffer> RECHARGEAMOUNTLIST;
    std::vector<RechargeOffer> RECHARGEAMOUNTLIST_2;
    ProductList APPLEPRODUCTLIST;
    ProductList GOOGLEPRODUCTLIST;
    /// By screen, rows that begin with a track id.
    std::map<std::string, std::vector<std::vector<int>>> SCENETRACKCONF;

    bool operator==(const SdkConfig&) const = default;
};

SdkConfig& sdkConfig();
