#include "base/crypto.h"
#include "base/digest.h"
#include "base/hex.h"
#include "standin/accounts.h"
#include "standin/actions.h"

using namespace standin;

namespace {

enum AccountAction { serverList = 1001, login = 1002, accountList = 1006, quickStart = 1009 };

constexpr int guestStatus = 2;
constexpr int uidBase = 100000;

}  // namespace

std::string standin::passwordDigest(const std::string& account, const std::string& password) {
    const auto plain = digest::md5(password);
    const auto half = plain.size() / 2;
    return digest::md5(plain.substr(0, half) + account + plain.substr(half));
}

Value& standin::createAccount(Game& game, const std::string& name, int status) {
    const auto uid = std::to_string(uidBase + game.newNumber());
    game.services["Accounts"].push({{"Uid", uid}, {"Account", name}, {"Status", status}});
    return game.services["Accounts"].editItems().back();
}

std::string standin::issuePassword(Value& account) {
    const auto password = hex::encode(crypto::randomBytes(6));
    account["Digest"] = passwordDigest(account["Account"].asText(), password);
    return password;
}

Value standin::accountFields(Game& game, const Value& account) {
    const auto roleId = account["RoleId"].asText();
    const Value& resting = game.services.get("RestingRoles")[roleId];
    const Value& role = (resting.isAbsent() ? game.data : resting["RoleData"]).get("TbRole");
    return {{"Uid", account["Uid"]},
            {"RoleId", roleId},
            {"RoleName", roleId.empty() ? "" : role["NickName"].asText()},
            {"ServerId", account["ServerId"].asText()},
            {"RoleStatus", roleId.empty() ? 0 : 1}};
}

ACCOUNT_ACTION(serverList) {
    reply["Root"] = routeRoot(game);
}

ACCOUNT_ACTION(login) {
    Value& account = requireRow(game.services["Accounts"], {{"Account", request["Account"]}}, "账号或密码错误");
    require(account.has("Digest") && account["Digest"] == request["Password"], "账号或密码错误");
    account["DeviceId"] = request["DeviceId"];
    merge(reply, accountFields(game, account));
}

ACCOUNT_ACTION(accountList) {
    reply["UserList"] = Value::list();
    for (const Value& account : game.services["Accounts"].items())
        if (account["DeviceId"] == request["DeviceId"]) reply["UserList"].push(pick(account, {"Account", "Status"}));
}

// There is one player, so the guest account is theirs on any device.
ACCOUNT_ACTION(quickStart) {
    Value* guest = findRow(game.services["Accounts"], {{"Status", guestStatus}});
    if (!guest) {
        guest = &createAccount(game, "", guestStatus);
        (*guest)["Account"] = "guest" + guest->get("Uid").asText();
    }
    (*guest)["DeviceId"] = request["DeviceId"];
    merge(reply, accountFields(game, *guest));
    merge(reply, {{"Account", guest->get("Account")}, {"Password", issuePassword(*guest)}, {"Root", routeRoot(game)}});
}
