#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "game/account/model/localAccountFile.h"
#include "game/shop/model/rechargeMod.h"
#include "platform/folders.h"
#include "tools/drive/openers.h"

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

/// A purchase that no offer of the recharge panel need match.
void buy(const Value& params) {
    rechargeMod::pay({.rmb = params["rmb"].asNumber(),
                      .productName = params["productName"].asText("元宝"),
                      .payProductIndex = params["payProductIndex"].asText("0")},
                     [](const VerifiedOrder& order) { rechargeMod::credit(order, "充值成功"); });
}

const drive::Opener purchase{"purchase", buy};
const drive::Opener savedAccounts{"savedAccounts", expectSavedAccounts};

}  // namespace
