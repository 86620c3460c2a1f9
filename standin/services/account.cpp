/*
 * Answers the account service from the records in `game.services["Accounts"]`. Actions that need a
 * password go through `signIn`, new names through `requireFreeName`, and new records through
 * `createAccount`. Passwords are kept as digests that include the account's name, so a name and
 * its digest must change together. Most replies are built by `accountFields`, which joins an
 * account to its role.
 */
#include "base/crypto.h"
#include "base/digest.h"
#include "base/hex.h"
#include "standin/accounts.h"
#include "standin/actions.h"

using namespace standin;

namespace {

// The values are the wire's action ids and count on from 1001: `login` is 1002 and `channelLogin`
// 1007. 1008 is left out, so `removal` is 1010.
enum AccountAction {
    serverList = 1001,
    login,
    registration,
    passwordChange,
    binding,
    accountList,
    channelLogin,
    quickStart = 1009,
    removal
};

enum Status { registeredStatus = 1, guestStatus = 2, boundStatus = 3 };

constexpr int uidBase = 100000;

// An unknown name and a wrong password give the same message. The check for `Digest` keeps an
// account without one, such as a channel's, from matching a request that carries no password.
Value& signIn(Game& game, const Value& name, const Value& digest) {
    Value& account = requireRow(game.services["Accounts"], {{"Account", name.asText()}}, "账号或密码错误");
    require(account.has("Digest") && account["Digest"] == digest, "账号或密码错误");
    return account;
}

void requireFreeName(Game& game, const Value& name) {
    require(!name.asText().empty(), "账号不能为空");
    require(!findRow(game.services["Accounts"], {{"Account", name}}), "账号已存在");
}

}  // namespace

// Puts the account's name between the two halves of the password's own digest and digests the
// result. The same password thus gives different digests for different accounts.
std::string standin::passwordDigest(const std::string& account, const std::string& password) {
    const auto plain = digest::md5(password);
    const auto half = plain.size() / 2;
    return digest::md5(plain.substr(0, half) + account + plain.substr(half));
}

Value& standin::createAccount(Game& game, const std::string& name, int status) {
    // The number keeps uids distinct: 7 gives "100007".
    const auto uid = std::to_string(uidBase + game.newNumber());
    game.services["Accounts"].push({{"Uid", uid}, {"Account", name}, {"Status", status}});
    return game.services["Accounts"].editItems().back();
}

// Replaces the digest, so an earlier password stops working. The plain text, 12 hex digits, is
// only returned and never stored, and the account must already have its final name.
std::string standin::issuePassword(Value& account) {
    const auto password = hex::encode(crypto::randomBytes(6));
    account["Digest"] = passwordDigest(account["Account"].asText(), password);
    return password;
}

Value standin::accountFields(Game& game, const Value& account) {
    const auto roleId = account["RoleId"].asText();
    // A role that is not being played rests under its id with its own data. When none rests under
    // this id, the role is taken from the running game.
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
    // The client sends the digest in `Password`, so it is compared with the stored one as it is.
    Value& account = signIn(game, request["Account"], request["Password"]);
    account["DeviceId"] = request["DeviceId"];
    merge(reply, accountFields(game, account));
}

ACCOUNT_ACTION(registration) {
    requireFreeName(game, request["Account"]);
    // The returned reference points into the list, so no account may be added or removed while it
    // is in use.
    Value& account = createAccount(game, request["Account"].asText(), registeredStatus);
    merge(account, {{"Digest", request["Password"]}, {"DeviceId", request["DeviceId"]}});
    merge(reply, accountFields(game, account));
}

ACCOUNT_ACTION(passwordChange) {
    Value& account = signIn(game, request["Account"], request["OldPassword"]);
    account["Digest"] = request["NewPassword"];
    merge(reply, accountFields(game, account));
}

ACCOUNT_ACTION(binding) {
    Value& account = signIn(game, request["OldAccount"], request["OldPassword"]);
    require(account["Status"].asInt() == guestStatus, "只有游客账号可以绑定");
    requireFreeName(game, request["NewAccount"]);
    // The record is changed in place, so the bound account keeps its `Uid` and its role. Name and
    // digest are replaced together, and the new status keeps it from being bound twice.
    merge(account, {{"Account", request["NewAccount"]}, {"Digest", request["NewPassword"]}, {"Status", boundStatus}});
    merge(reply, accountFields(game, account));
}

// The first channel user takes over the save's own account, so that a channel build finds the saved role too.
ACCOUNT_ACTION(channelLogin) {
    require(!request["Account"].asText().empty(), "渠道账号无效");
    const auto channelUser = request["Platform"].asText() + ":" + request["Account"].asText();
    Value& accounts = game.services["Accounts"];
    Value* account = findRow(accounts, {{"ChannelUser", channelUser}});
    if (!account) {
        // Only the first account can be taken over, and only while no channel user has it. Later
        // channel users get accounts of their own, named like "PLATFORM:USER".
        const bool isFirstFree = accounts.size() > 0 && !accounts.at(0).has("ChannelUser");
        account = isFirstFree ? &accounts.editItems().front() : &createAccount(game, channelUser, registeredStatus);
        (*account)["ChannelUser"] = channelUser;
    }
    merge(reply, accountFields(game, *account));
}

ACCOUNT_ACTION(removal) {
    // Only an account last used on this device matches. It is kept and merely loses its device,
    // which takes it off that device's `accountList` until the next login there.
    if (Value* account = findRow(game.services["Accounts"], pick(request, {"Account", "DeviceId"})))
        account->erase("DeviceId");
}

ACCOUNT_ACTION(accountList) {
    reply["UserList"] = Value::list();
    for (const Value& account : game.services["Accounts"].items())
        if (account["DeviceId"] == request["DeviceId"]) reply["UserList"].push(pick(account, {"Account", "Status"}));
}

// There is one player, so the guest account is theirs on any device.
ACCOUNT_ACTION(quickStart) {
    // Found by status, so once the guest has been bound, the next quick start creates a new one.
    Value* guest = findRow(game.services["Accounts"], {{"Status", guestStatus}});
    if (!guest) {
        // Created without a name, because the name is made from the uid, which is known only
        // afterwards: "guest100007".
        guest = &createAccount(game, "", guestStatus);
        (*guest)["Account"] = "guest" + guest->get("Uid").asText();
    }
    (*guest)["DeviceId"] = request["DeviceId"];
    merge(reply, accountFields(game, *guest));
    // The password is issued anew at each quick start, after the name has been settled, since the
    // digest depends on it.
    merge(reply, {{"Account", guest->get("Account")}, {"Password", issuePassword(*guest)}, {"Root", routeRoot(game)}});
}
