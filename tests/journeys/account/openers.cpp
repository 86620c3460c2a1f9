#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "core/net/netProtocol.h"
#include "game/account/model/localAccountFile.h"
#include "game/account/model/sdkFunc.h"
#include "game/login/model/loginMod.h"
#include "platform/folders.h"
#include "tools/drive/openers.h"
#include "ui/widgets/toast.h"

namespace {

/// Fails unless the file holds exactly these accounts, and none of their passwords in the clear.
void expectSavedAccounts(const Value& params) {
    const auto text = files::read(folders::document("accountFile.json")).value_or("");
    localAccountFile::unload();
    Value saved = Value::list();
    for (const auto& account : localAccountFile::get().accounts) {
        if (text.find(account.password) != std::string::npos) throw std::runtime_error("a password is in the clear");
        saved.push(Value::list({account.name, account.password, account.state}));
    }
    if (saved != params["accounts"]) throw std::runtime_error("the saved accounts are " + json::encode(saved));
}

/// The least that a recharge screen does with a payment result.
PaymentCallback verifyAndSay(const std::string& message) {
    return [message](const PaymentResult& result) {
        netProtocol::request(90102, {{"OrderId", result.orderId}}, [message](const Reply&) { uiMod::prompt(message); });
    };
}

void buy(const Value& params) {
    sdkFunc::payCall({.roleBasicInfo = loginMod::getRoleBasicInfo(),
                      .rechargeInfo = {.rmb = params["rmb"].asNumber(),
                                       .productName = params["productName"].asText("元宝"),
                                       .payProductIndex = params["payProductIndex"].asText("0")},
                      .payOnComplete = verifyAndSay("充值成功"),
                      .onEarlierOrder = verifyAndSay("验证成功")});
}

const drive::Opener purchase{"purchase", buy};
const drive::Opener unverifiedOrder{"unverifiedOrder",
                                    [](const Value&) { sdkFunc::checkOrder(verifyAndSay("验证成功")); }};
const drive::Opener savedAccounts{"savedAccounts", expectSavedAccounts};

}  // namespace
