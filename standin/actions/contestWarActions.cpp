// The player's deeds in the hegemony and the expedition: line-ups, attacks and raids, withdrawals, a manor's details,
// the notices, the standings and the awards.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "standin/actions/contestWar.h"

using namespace contestWar;

namespace {

/// The fight for a manor that somebody holds: whether the player takes it, with both sides' losses in the reply.
bool fightForManor(Game& game, const Kind& kind, int target, const Value& manor, const Value& lineUp, std::int64_t mine,
                   Value& reply) {
    const Value& row = tableRow(kind.table, {{"Id", target}});
    const std::int64_t theirs = troopTotal(manor["Garrison"]);
    // A tie leaves the manor with its holder: 500 against 500 fails, 501 takes it. For a raid,
    // `mine` arrives already doubled by attack, while the losses below are counted from the
    // line-up as it was sent.
    const bool taken = mine > theirs;
    // The player's dead by troop type: a third of each type, rounded down, after a win, and the
    // whole line-up after a defeat. Of 90 sent, a win counts 30 here and 60 in `alive`.
    const Value mineByType = [&] {
        Value troops = Value::map();
        for (const auto& slot : lineUp.items())
            troops[slot["type"].asText()] = taken ? slot["num"].asInt64() / 3 : slot["num"];
        return troops;
    }();
    const Value alive = [&] {
        Value troops = Value::map();
        for (const auto& slot : lineUp.items())
            troops[slot["type"].asText()] = taken ? slot["num"].asInt64() * 2 / 3 : 0;
        return troops;
    }();
    // Side A is the holder, side B the player. The holder's losses are reported as one sum under
    // type 1: the whole garrison when the manor falls, otherwise a quarter, so a garrison of 400
    // that holds out loses 100.
    reply["Result"] = {{"result", {{"winner", taken ? "B" : "A"}}},
                       {"dead_stat", {{"A", {{"1", taken ? theirs : theirs / 4}}}, {"B", mineByType}}},
                       {"live_stat", {{"A", Value::map()}, {"B", alive}}},
                       {"GainScore", taken ? row["AttackScore"].asInt() : 10}};
    // The holder's names are read from the manor here, so the notice has to be posted before
    // occupy writes the player's over them. EventType is 1 for a manor taken and 2 for one
    // defended; attack posts 0 where there was no fight.
    notice(game, kind,
           {{"EventType", taken ? 1 : 2},
            {"ManorId", target},
            {"AName", ownName(game)},
            {"AAlliance", "听雨"},
            {"DName", manor["Extra"]["NickName"]},
            {"DAlliance", manor["Extra"]["ShortName"]}});
    return taken;
}

/// Refuses an attack on a manor that is guarded, closed, the player's own or still under protection.
void requireOpenToAttack(Game& game, Value& role, Value& manor, int target) {
    const int manorStatus = manor["Status"].asInt();
    require(manorStatus != 1, "御林军驻守中，暂时无法进攻");
    require(manorStatus != 3, "山庄尚未开启");
    // Occupy is the id of the manor the player holds, so the way to manor 25 opens from manors 17
    // to 24. A player who holds 25 itself passes this line and is refused below as its owner.
    if (target == centralManor) require(role["Occupy"].asInt() >= 17, "需要占领分舵后才能进攻");
    if (manorStatus == 2) {
        require(manor["Extra"]["Owner"].asText() != game.roleId(), "这是你的山庄");
        // BeOccupyTime lies in the past, so secondsUntil is negative and the sum is what remains
        // of the protection. With the default of 10 seconds, a manor taken 4 seconds ago gives 6
        // and is refused; after 10 seconds it gives 0 and is open.
        require(game.secondsUntil(manor["BeOccupyTime"]) + env("LongMenOccupyPretectTime").asInt(10) <= 0,
                "对方处于保护中");
    }
}

/// A raid costs ingots, more with each one made, and waits a minute for the next.
void chargeRaid(Game& game, Value& role, Value& reply) {
    const auto& costs = env("LongMenRaidCfg").items();
    // Read before it is raised below, so the first raid pays entry 0. Past the end of the table
    // the last price stays: with three entries, the fifth raid still pays entry 2. An empty table
    // makes the price 0 and keeps size() - 1 from wrapping round.
    const auto made = std::size_t(role["RaidTimes"].asInt());
    reply["RemainGold"] = chargeIngots(game, costs.empty() ? 0 : costs[std::min(made, costs.size() - 1)].asInt64());
    add(role["RaidTimes"], 1);
    role["NextRaidTime"] = game.timeIn(60);
}

/// The player's line-up holds the manor now, and none stays at home.
void occupy(Game& game, Value& role, Value& manor, int target, const Value& lineUp) {
    // BeOccupyTime starts the protection that requireOpenToAttack measures, and Garrison is what
    // fightForManor compares the next attacker with. ManorNum is the sum of that same line-up, so
    // the two have to be set together.
    merge(manor, {{"Status", 2},
                  {"Extra",
                   {{"Owner", game.roleId()},
                    {"NickName", ownName(game)},
                    {"ShortName", game.data.get("TbAlliance")["ShortName"].asText()},
                    {"AllianceId", game.data.get("TbAllianceMember")["AllianceId"].asText()},
                    {"ServerId", thisServer},
                    {"HeadId", game.role("MasterId")}}},
                  {"BeOccupyTime", game.timeIn()},
                  {"ManorNum", troopTotal(lineUp)},
                  {"HomeNum", 0},
                  {"Garrison", lineUp}});
    role["Occupy"] = target;
    // The same line-up on the role's side, from which action 12209 starts when it adds
    // reinforcements.
    role["ManorDisciple"] = lineUp;
    role["HomeDisciple"] = Value::list();
}

/// Tells the contest of the attack: the manor as it stands, the one the player left and the newest notice.
void pushAttack(Game& game, const Kind& kind, const Value& manor, int left) {
    Value push = publicManor(manor);
    push["RoleGuid"] = game.roleId();
    push["Extra"]["AttackerAid"] = "alliance-1";
    push["Extra"]["AttackerSid"] = 1;
    if (left) push["LeaveManor"] = left;
    // The head of the notices is this attack's own message because attack posts one on either
    // branch before it calls here. Pushing earlier would send an older notice, or call front() on
    // an empty list.
    push["Message"] = contest(game, kind)["Notices"].items().front();
    pushSlot(game, kind, 1, push);
}

/// The player's attack on a manor, with or without the manor he leaves.
void attack(Game& game, const Kind& kind, const Value& request, int target, Value& reply) {
    requireRunning(game, kind);
    Value& state = contest(game, kind);
    Value& role = state["Role"];
    const bool isRaid = request["IsRaid"].asInt() == 1;
    // Raids and plain attacks wait on separate times. Both set NextAttackTime below, so a raid
    // also delays the next plain attack, while a plain attack leaves NextRaidTime alone.
    require(game.secondsUntil(role[isRaid ? "NextRaidTime" : "NextAttackTime"]) <= 0, "攻击冷却中");
    const Value lineUp = decoded(request["Disciple"]);
    require(!lineUp.items().empty(), "请选择出征的侍卫");
    Value& manor = manorOf(game, kind, target);
    const int manorStatus = manor["Status"].asInt();
    requireOpenToAttack(game, role, manor, target);
    // Charged after the checks above, so an attack they refuse costs no ingots and does not raise
    // the price of the next raid.
    if (isRaid) chargeRaid(game, role, reply);
    // Remembered for the push, since leave gives that manor up. This happens before the outcome is
    // known: a player whose attack fails ends up without the old manor too.
    const int left = role["Occupy"].asInt();
    leave(game, kind);
    role["NextAttackTime"] = game.timeIn(env("LongMenAttackCD").asInt(30));
    const Value& row = tableRow(kind.table, {{"Id", target}});
    // Doubling counts for the comparison alone: 300 raiding troops fight as 600, but occupy
    // stations the 300 that were sent.
    const std::int64_t mine = troopTotal(lineUp) * (isRaid ? 2 : 1);
    // Stays true for a manor that no lord holds: it falls without a fight and earns its full
    // AttackScore.
    bool taken = true;
    if (manorStatus == 2) {
        taken = fightForManor(game, kind, target, manor, lineUp, mine, reply);
    } else {
        notice(game, kind, {{"EventType", 0}, {"ManorId", target}, {"AName", ownName(game)}, {"AAlliance", "听雨"}});
    }
    // Must agree with the GainScore that fightForManor puts into the reply, or the client's gain
    // and its total drift apart.
    add(role["CurrentScore"], taken ? row["AttackScore"].asInt() : 10);
    role["LastScore"] = role["CurrentScore"];
    // Has to follow the fight, which still needs the old garrison and the holder's names, and also
    // leave, which would otherwise give up the manor just taken.
    if (taken) occupy(game, role, manor, target, lineUp);
    reply["Status"] = taken ? 1 : 3;
    merge(reply, {{"NextAttackTime", role["NextAttackTime"]}, {"CurrentScore", role["CurrentScore"]}});
    if (role.has("NextRaidTime")) reply["NextRaidTime"] = role["NextRaidTime"];
    if (isRaid) reply["RemainRaidItem"] = itemCount(game, 3, raidToken);
    pushAttack(game, kind, manor, left);
}

void detail(Game& game, const Kind& kind, const Value& request, Value& reply) {
    prepare(game, kind);
    const Value& manor = manorOf(game, kind, request["ManorId"].asInt());
    merge(reply, publicManor(manor));
    // Troops are shown just for a manor that a lord holds. The ranks are fixed values and do not
    // depend on the garrison.
    if (manor["Status"].asInt() == 2) {
        reply["Disciple"] = decoded(manor["Garrison"]);
        reply["DiscipleRank"] = Value::list({3, 2, 2, 1});
    }
}

void notices(Game& game, const Kind& kind, const Value& request, Value& reply) {
    prepare(game, kind);
    const auto& all = contest(game, kind)["Notices"].items();
    const std::string roleFilter = request["RoleId"].asText();
    std::vector<Value> chosen;
    for (const auto& message : all) {
        // A RoleId that is filled in narrows the list to notices whose defender, DName, bears the
        // player's own name.
        if (roleFilter.empty() || message["DName"].asText() == ownName(game)) chosen.push_back(message);
    }
    std::size_t first = 0;
    // New notices go to the head, so continuing after MessageId leads to older ones. `first`
    // becomes the index just past that message; an id that is not among the chosen leaves it at 0,
    // and the page starts with the newest.
    const std::string after = request["MessageId"].asText();
    if (!after.empty()) {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i]["Id"].asText() == after) first = i + 1;
        }
    }
    const std::size_t count = request.has("Num") ? std::size_t(request["Num"].asInt(pageSize)) : pageSize;
    Value page = Value::list();
    for (std::size_t i = first; i < chosen.size() && i < first + count; ++i) page.editItems().push_back(chosen[i]);
    reply["Message"] = page;
    // With 23 notices in pages of 10, the pages start at 0, 10 and 20, and the third is the last
    // because 20 + 10 >= 23.
    const bool isLast = first + count >= chosen.size();
    // An id is given while more notices follow, for the client to send back as MessageId. The test
    // for an empty page protects back() when Num is 0.
    reply["LastId"] = isLast || page.items().empty() ? Value("") : page.items().back()["Id"];
}

void saveLineUp(Game& game, const Kind& kind, const Value& request) {
    prepare(game, kind);
    const Value lineUp = decoded(request["Disciple"]);
    require(!lineUp.items().empty(), "请选择出征的侍卫");
    game.hidden["LineUps"][kind.key] = lineUp;
    // Without IsAffirm the line-up is just remembered under the kind's key, which also works while
    // no contest runs. Affirming needs a running contest, sets the mark that requireRunning asks
    // for and fills the home camp from which 12209 draws.
    if (request["IsAffirm"].asInt() != 1) return;
    require(status(game, kind) == 3, "活动未开启");
    contest(game, kind)["Affirmed"] = 1;
    contest(game, kind)["Role"]["HomeDisciple"] = lineUp;
}

void withdraw(Game& game, const Kind& kind, const Value& request, Value& reply) {
    requireRunning(game, kind);
    require(contest(game, kind)["Role"]["Occupy"].asInt() == request["ManorId"].asInt(), "你没有占领该山庄");
    leave(game, kind);
    merge(reply, {{"CurrentScore", contest(game, kind)["Role"]["CurrentScore"]}, {"Result", 1}});
}

// The scores and the first name are fixed; the player's name is the one part looked up.
Value contributions(Game& game) {
    return Value::list(
        {Value{{"NickName", "柳如烟"}, {"Score", 1500}}, Value{{"NickName", ownName(game)}, {"Score", 640}}});
}

// Declared ahead because the handlers in the table below call it, while its definition searches
// that same table.
const Kind& kindAsked(const Value& request);

/// What both kinds answer alike, each under an id of its own.
struct AnsweredByBoth {
    int hegemonyId;
    int expeditionId;
    Handler answer;
};

// One handler serves both ids of a row, so it learns the kind from the request through kindAsked.
// The two attack rows differ in where the target comes from: 12205 and 12603 read ManorId, 12216
// and 12610 read AttackId.
const AnsweredByBoth answeredByBoth[] = {
    {12201, 12601,
     [](Game& game, const Value& request, Value& reply) { merge(reply, contestState(game, kindAsked(request))); }},
    {12202, 12613,
     [](Game&, const Value& request, Value& reply) {
         reply["AwardList"] = rankAwards(request["IsAlliance"].asInt() == 1);
     }},
    {12203, 12602, [](Game& game, const Value& request, Value&) { saveLineUp(game, kindAsked(request), request); }},
    {12204, 12606,
     [](Game& game, const Value& request, Value& reply) { notices(game, kindAsked(request), request, reply); }},
    {12205, 12603,
     [](Game& game, const Value& request, Value& reply) {
         attack(game, kindAsked(request), request, request["ManorId"].asInt(), reply);
     }},
    {12206, 12604,
     [](Game& game, const Value& request, Value& reply) { withdraw(game, kindAsked(request), request, reply); }},
    {12207, 12605,
     [](Game& game, const Value& request, Value& reply) { detail(game, kindAsked(request), request, reply); }},
    {12216, 12610,
     [](Game& game, const Value& request, Value& reply) {
         attack(game, kindAsked(request), request, request["AttackId"].asInt(), reply);
     }},
    {12217, 12608,
     [](Game& game, const Value&, Value& reply) { reply["ContributionsLeaderboard"] = contributions(game); }},
};

// Looks the request's actionId up among the expedition ids: 12604 gives the expedition, 12206 the
// hegemony. An id that is not found counts as the hegemony, so a new expedition action that uses
// this has to be entered in the table.
const Kind& kindAsked(const Value& request) {
    const int id = request["actionId"].asInt();
    const bool isExpedition =
        std::ranges::any_of(answeredByBoth, [id](const auto& both) { return both.expeditionId == id; });
    return isExpedition ? expedition : hegemony;
}

// Built while the file's static objects are initialised, which makes two registrations of each
// row. It has to stay below answeredByBoth: objects of one file are initialised in the order of
// their definitions, and the table must be filled before it is read here.
const std::vector<Registration> bothKindsActions = [] {
    std::vector<Registration> registered;
    for (const auto& both : answeredByBoth) {
        for (const int id : {both.hegemonyId, both.expeditionId})
            registered.emplace_back(Trigger::action, id, both.answer);
    }
    return registered;
}();

}  // namespace

// Nothing is fought out here: the reply is a fixed win for side B, the player's side as in
// fightForManor. The item granted is the one that action 12210 spends.
ACTION(12208) {
    requireRunning(game, hegemony);
    reply["Status"] = 1;
    reply["Result"] = {{"result", {{"winner", "B"}}}, {"GainScore", 30}};
    grantItem(game, 3, 13, 1);
}

ACTION(12209) {
    requireRunning(game, hegemony);
    Value& role = contest(game, hegemony)["Role"];
    require(role["Occupy"].asInt() > 0, "你没有占领山庄");
    if (itemCount(game, 3, 12) > 0) chargeItem(game, 3, 12, 1);
    // The chosen troops move from the home camp into the manor, no more of a type than the camp holds.
    const Value chosen = decoded(request["Disciple"]);
    // Both camps are summed by troop type, so several rows of one type become one and the move
    // below is plain arithmetic on counts.
    std::map<int, std::int64_t> manor, home;
    for (const Value& troop : role["ManorDisciple"].items()) manor[troop["type"].asInt()] += troop["num"].asInt64();
    for (const Value& troop : role["HomeDisciple"].items()) home[troop["type"].asInt()] += troop["num"].asInt64();
    std::int64_t moved = 0;
    for (const auto& [type, count] : chosen.fields()) {
        const int troopType = Value(type).asInt();
        // Limits the request to what the camp has: with 50 at home, a wish for 80 moves 50, and a
        // negative count moves 0. A type the camp lacks is created by home[troopType] with 0, so
        // nothing of it moves.
        const std::int64_t taken = std::clamp<std::int64_t>(count.asInt64(), 0, home[troopType]);
        home[troopType] -= taken;
        manor[troopType] += taken;
        moved += taken;
    }
    require(moved > 0, "请选择要增援的侍卫!");
    // The map yields its types in ascending order, so the lists come out sorted. A type that was
    // moved completely stays in the home list with a num of 0.
    const auto troopList = [](const std::map<int, std::int64_t>& troops) {
        Value list = Value::list();
        for (const auto& [type, num] : troops) list.push(Value{{"type", type}, {"num", num}});
        return list;
    };
    role["ManorDisciple"] = troopList(manor);
    role["HomeDisciple"] = troopList(home);
    merge(reply, {{"ManorDisciple", role["ManorDisciple"]},
                  {"HomeDisciple", role["HomeDisciple"]},
                  {"RemainNum", itemCount(game, 3, 12)}});
}

ACTION(12210) {
    requireRunning(game, hegemony);
    const int used = request["Num"].asInt();
    if (used > 0) chargeItem(game, 3, 13, used);
    Value& manor = manorOf(game, hegemony, request["ManorId"].asInt());
    // Each item spent adds 5, so 3 items raise the count by 15.
    add(manor["CurrentAccuse"], used * 5);
    merge(reply, {{"CurrentAccuse", manor["CurrentAccuse"]},
                  {"RemainNum", itemCount(game, 3, 13)},
                  {"ManorOpenTime", game.timeIn(guardStay)}});
}

ACTION(12211) {}

ACTION(12212) {
    requireRunning(game, hegemony);
    const Value& role = contest(game, hegemony)["Role"];
    const Standing standing = standingOf(game, hegemony);
    const Value alliances = standings(game, hegemony, true);
    merge(reply, {{"MasterId", game.role("MasterId")},
                  {"NickName", ownName(game)},
                  {"RoleScore", role["CurrentScore"]},
                  {"RolesLeaderboard", standings(game, hegemony, false)},
                  {"AlliancesLeaderboard", alliances},
                  {"RoleFirstAward", awardOf(false, 1)},
                  {"AllianceFirstAward", awardOf(true, 1)}});
    // The own alliance, as its row of the standings counts it.
    const Value& own = game.data.get("TbAlliance");
    // A player without an alliance gets none of these fields. An alliance that has no row in the
    // standings is sent with a score of 0.
    if (!own["Name"].asText().empty()) {
        const Value* ranked = findRow(alliances, {{"AllianceName", own["Name"]}});
        merge(reply, {{"AllianceShortName", own["ShortName"]},
                      {"AllianceFlagId", own["FlagId"]},
                      {"AllianceName", own["Name"]},
                      {"AllianceScore", ranked ? (*ranked)["Score"] : Value(0)}});
    }
    // A place of 0 means there is none, so the field is left out instead of being sent as a rank.
    if (standing.role > 0) reply["RoleRank"] = standing.role;
    if (standing.alliance > 0) reply["AllianceRank"] = standing.alliance;
}

ACTION(12213) {
    merge(reply, {{"RolesLeaderboard", standings(game, hegemony, false)},
                  {"AlliancesLeaderboard", standings(game, hegemony, true)}});
}

// Unlike 12212, this asks for no running contest, so the places can still be fetched after the
// end, which keeps them.
ACTION(12214) {
    const Standing standing = standingOf(game, hegemony);
    if (standing.role > 0) reply["RoleRank"] = standing.role;
    if (standing.alliance > 0) reply["AllianceRank"] = standing.alliance;
}

// ServerInfo comes from contestState, so it matches what the contest's first reply shows. RoleRank
// is sent even when it is 0, unlike in the hegemony's replies.
ACTION(12607) {
    requireRunning(game, expedition);
    merge(reply, {{"ServerInfo", contestState(game, expedition)["ServerInfo"]},
                  {"ServerFirstAward", Value::list({Value::list({3, 11, 5}), Value::list({3, 13, 2})})},
                  {"MvpAward", Value::list({Value::list({3, 11, 10})})},
                  {"RolesLeaderboard", standings(game, expedition, false)},
                  {"MasterId", game.role("MasterId")},
                  {"NickName", ownName(game)},
                  {"RoleRank", standingOf(game, expedition).role},
                  {"RoleScore", contest(game, expedition)["Role"]["CurrentScore"]}});
}

ACTION(12609) {
    reply["ServerInfo"] = contestState(game, expedition)["ServerInfo"];
}

ACTION(12614) {
    reply["Result"] = Value::list({Value{{"Servers", Value::list({Value{{"Server", 1}, {"Name", "一区 华山论剑"}},
                                                                  Value{{"Server", 7}, {"Name", "七区 烽火连城"}}})},
                                         {"Mvp", {{"Server", 7}, {"NickName", "萧不凡"}}},
                                         {"CreatedAt", game.timeIn(-7 * 86400)}}});
}

ACTION(11261) {
    // Both contests need their defaults before occurrence reads their times, as this action may be
    // the first to touch them.
    for (const Kind* kind : {&hegemony, &expedition}) prepare(game, *kind);
    const auto occurrence = [&](const Kind& kind, int remind) {
        const Value& state = contest(game, kind);
        return Value{{"StartTime", state["StartTime"]}, {"EndTime", state["EndTime"]}, {"Remind", remind}};
    };
    // ActivityRemindNum equals the number of entries sent with Remind 1, here the hegemony's
    // alone; a change to one needs the other.
    merge(reply, {{"LongMenCrossActivity", occurrence(expedition, 0)},
                  {"LongMenActivity", occurrence(hegemony, 1)},
                  {"ActivityRemindNum", 1}});
}

// The clock sync names the start of each contest that is to come or runs, as the contest's own replies give it; one
// that has ended is no longer announced.
AFTER(10050) {
    for (const auto& [kind, field] :
         {std::pair{&hegemony, "LongMenStartTime"}, std::pair{&expedition, "LongMenCrossStartTime"}}) {
        // Runs before the status and StartTime are read, so a contest not opened so far has its
        // defaults by then.
        prepare(game, *kind);
        if (status(game, *kind) != ended) reply[field] = contest(game, *kind)["StartTime"];
    }
}
