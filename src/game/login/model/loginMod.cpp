/*
 * Carries the player from the key exchange through login or role creation into a running game. The
 * three requests go through `send`, which turns a refusal, an unusable reply and a failed exchange
 * alike into `fail`. Login and role creation both end in `enterGame`, which checks the reply
 * before `handleLogin` changes the runtime state, and then stores any new configuration.
 */
#include "game/login/model/loginMod.h"

#include "core/buildSettings.h"
#include "core/groupUpdateTask.h"
#include "core/nativeBridge.h"
#include "core/net/dataNetMod.h"
#include "core/net/netProtocol.h"
#include "core/net/pushMod.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/storage/gLocalConfig.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/common/model/loginData.h"
#include "game/login/model/actions.h"
#include "game/login/model/modManager.h"
#include "game/login/model/playTimeMod.h"

namespace loginMod {
namespace {

// Has this meaning for the login action alone; from the other two requests the same status is
// reported with the server's own reply.
constexpr int silentLoginRefusal = 1;

const Reply unusableReply{replyStatus::UNKNOWN_ERROR, "数据异常,请稍后重试!"};

// The session id is cleared before the callback runs, so a new attempt started from `onFailure`
// does not find the old one. The callback may be empty.
void fail(const Reply& reason, const Failure& onFailure) {
    netProtocol::showRefusal(reason);
    runtime::sessionId.clear();
    if (onFailure) onFailure();
}

/// `apply` answers whether the reply held what it needs.
template <class Request>
void send(const net::Action<Request, net::RawReply>& action, const Request& params,
          std::function<bool(const Value&)> apply, const Failure& onFailure) {
    const bool isLogin = action.id == loginActions::login.id;
    // Captures copies, so the handler does not depend on the caller's objects still existing when
    // the reply arrives.
    const auto onReply = [=](const Value& reply) {
        const Reply status = readStatus(reply);
        if (isLogin && status.Stat == silentLoginRefusal) return fail({}, onFailure);
        if (!status.ok()) return fail(status, onFailure);
        if (!apply(reply)) fail(unusableReply, onFailure);
    };
    action.exchange(params, onReply, [onFailure] { fail({}, onFailure); });
}

loginActions::AccountRequest accountFields() {
    return {.Uid = sdkConfClass::getUID(),
            .ConfigVersion = gLocalConfig::data.DataVersion,
            .DeviceId = sdkConfClass::getDeiceID(),
            .RetailId = sdkConfClass::getRetailId()};
}

/// A role that the client does not hold already cannot be played without its record.
bool bringsRole(const Value& reply) {
    // An empty id fails at once. A client holding role "5" accepts a reply for "5" without
    // `TbRole`, but one for "6" only if `TbRole` is a map.
    const auto roleId = reply["Rid"].asText();
    return !roleId.empty() && (roleId == runtime::getRoleGuid() || reply["RoleData"]["TbRole"].isMap());
}

bool enterGame(const Value& reply) {
    // Checked first because `handleLogin` may reset the role data; a reply rejected here leaves
    // that data as it was.
    if (!bringsRole(reply)) return false;
    handleLogin(reply);
    if (isPresent(reply["ConfigData"])) {
        gLocalConfig::updataSetting(reply["ConfigData"]);
        // Merged before the save, so the settings and their version reach storage together;
        // `accountFields` sends this version with the next request.
        record::merge(gLocalConfig::data.DataVersion, reply["ConfigVersion"]);
        gLocalConfig::save();
    }
    return true;
}

}  // namespace

void beginAttempt() {
    ++LOGINCOUNT;
}

void createSession(std::function<void()> next, Failure onFailure) {
    const bool isRelease = buildSettings().BUILDVER;
    const auto apply = [=](const Value& reply) {
        // Stored before the key is checked. If no key results, `next` is not run and `fail` clears
        // the id again.
        record::merge(runtime::sessionId, reply["Sid"]);
        if (isRelease) {
            const auto key = nativeBridge::shareKey(reply["SPub"].asText());
            if (!key) return false;
            runtime::SK = *key;
        }
        next();
        return true;
    };
    send(loginActions::exchangeKeys, {.CPub = isRelease ? nativeBridge::pubKey() : ""}, apply, onFailure);
}

void loginRequest(Failure onFailure) {
    auto params = accountFields();
    // Only the login reports the play time; role creation sends the field at its default.
    params.PlaySecond = playTimeMod::getPlayTime();
    send(loginActions::login, params, enterGame, onFailure);
}

void createRoleRequest(Failure onFailure) {
    const auto apply = [](const Value& reply) {
        auto account = sdkConfClass::getCurAccountInfo();
        // The id goes to the account before `enterGame` judges the reply, so `judgeHaveRole` sees
        // the role even if that step fails.
        record::merge(account.RoleId, reply["Rid"]);
        sdkConfClass::setCurAccountInfo(std::move(account));
        return enterGame(reply);
    };
    send(loginActions::createRole, accountFields(), apply, onFailure);
}

void handleLogin(const Value& reply) {
    const auto roleId = reply["Rid"].asText();
    // Must precede the filling below, where many tables keep their contents if a field is missing
    // and would otherwise show another role's rows. The same role keeps its data, which is why a
    // reply may come without `RoleData`.
    if (roleId != runtime::getRoleGuid()) runtime::resetRoleData();

    groupUpdateTask::resetSyncAskStatus();
    record::merge(runtime::sessionId, reply["Sid"]);
    rtUtils::syncServerTime(reply["SysTime"].asText());
    if (isPresent(reply["CtrlCfg"])) runtime::appleVerify = isPresent(reply["CtrlCfg"]["AppleVerify"]);
    runtime::alreadyLogin = true;
    if (isPresent(reply["RoleData"])) {
        applyLoginData(reply["RoleData"]);
        // Set after the filling, which may replace the whole of `Role`. Later logins compare their
        // `Rid` with it.
        runtime::data::Role.RoleGuid = roleId;
    }
    runtime::ui.hasLoadPlayerData = true;

    modManager::init();
    pushMod::init();
    runtime::httpUrl = sdkConfClass::getServerInfo().http;
    sdkFunc::roleLoginSuccessCall(sdkFunc::loggedInRole());
}

bool judgeHaveRole() {
    return !sdkConfClass::getCurAccountInfo().RoleId.empty();
}

bool judgeServerHaveRole(const std::string& serverId) {
    const auto& server = sdkConfClass::getServerInfo();
    return server.id == serverId || server.hasMerged(serverId);
}

}  // namespace loginMod
