/*
 * Puts one role of an account into play and answers with its whole data. The role in play lives in
 * `game.data` and `game.hidden`, while the others rest in `game.services`; `switchRole` exchanges
 * them, then runs the load handlers and catches up. Action 10003 creates a role for an account
 * without one and goes on through 10001, so both end in `answerLogin`. The remaining actions
 * report counters of the role in play, some of which the new day resets.
 */
#include "standin/accounts.h"
#include "standin/actions.h"
#include "standin/save.h"

using namespace standin;

namespace {

constexpr const char* firstServerId = "1";

Value& requireAccount(Game& game, const Value& request) {
    return requireRow(game.services["Accounts"], {{"Uid", request["Uid"]}}, "账号不存在");
}

// One role is played at a time; the others wait in the save.
void switchRole(Game& game, Value next) {
    // Before the first role is played there is nothing to put to rest.
    if (game.data.has("TbRole"))
        game.services["RestingRoles"][game.roleId()] = {{"RoleData", game.data}, {"Hidden", game.hidden}};
    game.data = next["RoleData"];
    game.hidden = next["Hidden"];
    // `roleId` now names the role that came in, so this must follow the exchange; earlier it would
    // name the one just put to rest.
    game.services["RestingRoles"].erase(game.roleId());
    Value unused;
    notify(Trigger::load, game, {}, unused);
    catchUp(game);
}

// Login handlers write into a copy, so their additions reach the client but not the save.
// `TodayFirstLogin` is cleared after the copy is taken, so the first reply of the day still
// carries 1.
void answerLogin(Game& game, const Value& request, Value& reply) {
    Value roleData = game.data;
    notify(Trigger::login, game, request, roleData);
    merge(reply, {{"Rid", game.roleId()}, {"SysTime", game.timeIn()}, {"RoleData", roleData}});
    game.data["TodayFirstLogin"] = 0;
    game.sendsCommonFields = false;
}

}  // namespace

ACTION(10001) {
    const auto roleId = requireAccount(game, request)["RoleId"].asText();
    require(!roleId.empty(), "角色不存在");
    if (!game.data.has("TbRole") || roleId != game.roleId()) {
        require(game.services.get("RestingRoles").has(roleId), "角色不存在");
        // `switchRole` takes its argument by value, because it erases this very entry.
        switchRole(game, game.services["RestingRoles"][roleId]);
    }
    answerLogin(game, request, reply);
}

// An account whose first reply was lost asks again, and gets the role that it has.
ACTION(10003) {
    Value& account = requireAccount(game, request);
    if (account["RoleId"].asText().empty()) {
        Value fresh = namedSave("fresh", game.now());
        const auto roleId = game.newId("role");
        // A new role has not begun the tutorial, so it plays the prologue first.
        merge(fresh["RoleData"]["TbRole"],
              {{"RoleGuid", roleId}, {"ServiceId", account["Uid"].asInt()}, {"NewbieGuide", ""}});
        merge(account, {{"RoleId", roleId}, {"ServerId", firstServerId}});
        switchRole(game, fresh);
    }
    // A role just created is already in play, so 10001 skips the switch and answers.
    handle(Trigger::action, "10001", game, request, reply);
}

ACTION(10050) {
    reply["SysTime"] = game.timeIn();
    reply["CurrentPower"] = game.role("CurrentPower");
    reply["LastUsePowerTime"] = game.role("LastUsePowerTime");
}

ACTION(10051) {
    reply["HasNewData"] = 1;
    reply["DailyTaskList"] = game.data["TbDailyTask"];
    reply["DTAwardStat"] = game.data["TbRoleCompleteTask"]["DTAwardStat"];
    reply["AddTianDaoTimes"] = game.role("TodayAddTianDaoTimes");
}

ON_NEW_DAY {
    merge(game.data, {{"TodayFirstLogin", 1}, {"IsSignInToday", 0}, {"IsSignInAlliance", 0}});
    add(game.data["SequenceLoginDay"], 1);
    add(game.role("SequentLoginDay"), 1);
    game.data["TbRoleCompleteTask"]["DTAwardStat"] = Value::list({0, 0, 0, 0});
    for (const char* counter : {"TodayAddTianDaoTimes", "BuyPowerCount", "BuyTrainCount"}) game.role(counter) = 0;
}
