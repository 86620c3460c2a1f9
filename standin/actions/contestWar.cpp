// The hegemony and the expedition, run by the clock: about to start, running, ended. The rivals of two alliances (and
// of two servers) hold manors and attack, raid and withdraw on their own rounds; the player's own attacks are fought
// here on the sizes of the two line-ups.
#include <algorithm>
#include <vector>

#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int manorCount = 25;
constexpr int centralManor = 25;
constexpr Seconds defaultWait = 300;
constexpr Seconds contestLength = 1800;
constexpr Seconds closingGrace = 2;
constexpr Seconds rivalRound = 20;
constexpr Seconds scoreRound = 10;
constexpr Seconds guardStay = 600;
constexpr int pageSize = 10;
constexpr int raidToken = 11;

struct Kind {
    const char* key;
    const char* table;
    int firstPush;
    const char* activityId;
};

const Kind hegemony{"Hegemony", "TcLongMenManorCfg", 12001, "hegemony-1"};
const Kind expedition{"Expedition", "TcLongMenManorCfg_Cross", 12501, "expedition-1"};

Value rival(const char* rid, const char* name, const char* allianceId, const char* shortName, int server, int head) {
    return {{"Owner", rid},       {"NickName", name}, {"ShortName", shortName}, {"AllianceId", allianceId},
            {"ServerId", server}, {"HeadId", head}};
}

Value rivals() {
    return Value::list({rival("rival-1", "萧不凡", "alliance-7", "青龙", 7, 3),
                        rival("rival-2", "楚天阔", "alliance-7", "青龙", 7, 5),
                        rival("rival-3", "燕南飞", "alliance-8", "天鹰", 7, 4),
                        rival("neighbour-1", "柳如烟", "alliance-1", "听雨", 1, 2)});
}

Value lineUpOf(int type, int count) {
    return Value::list(
        {Value{{"type", type}, {"num", count}, {"pos", 1}}, Value{{"type", type + 1}, {"num", count}, {"pos", 4}}});
}

std::int64_t troopTotal(const Value& lineUp) {
    std::int64_t total = 0;
    const Value slots = decoded(lineUp);
    for (const auto& slot : slots.items()) total += slot["num"].asInt64();
    return total;
}

Value defaultManors(Game& game) {
    Value manors = Value::list();
    const Value allRivals = rivals();
    for (int id = 1; id <= manorCount; ++id) {
        Value manor{{"ManorId", id}, {"Status", 0}, {"Extra", Value::map()}, {"Buff", Value::map()}};
        if (id == centralManor) {
            merge(manor, {{"Status", 3}, {"Extra", {{"CanAttackTime", game.timeIn(defaultWait + 1500)}}}});
        } else if (id % 5 == 0) {
            merge(manor, {{"Status", 1}, {"Extra", {{"EndTime", game.timeIn(defaultWait + guardStay)}}}});
        } else if (id % 4 == 1 || id == 18) {
            const Value& holder = allRivals.items()[std::size_t(id) % allRivals.items().size()];
            merge(manor, {{"Status", 2},
                          {"Extra", holder},
                          {"BeOccupyTime", game.timeIn(-600)},
                          {"ManorNum", 800},
                          {"HomeNum", 200},
                          {"Garrison", lineUpOf(1, 400)}});
        }
        if (id == 7) manor["Buff"] = {{"Score", 2}, {"ScoreEndTime", game.timeIn(defaultWait + 900)}};
        manors.editItems().push_back(std::move(manor));
    }
    return manors;
}

Value& contest(Game& game, const Kind& kind) {
    return game.hidden["Contests"][kind.key];
}

int status(Game& game, const Kind& kind) {
    const Value& state = contest(game, kind);
    const Seconds toStart = game.secondsUntil(state["StartTime"]);
    const Seconds toEnd = game.secondsUntil(state["EndTime"]);
    if (toStart > 0) return 6;
    if (toEnd > 0) return 3;
    return 5;
}

void prepare(Game& game, const Kind& kind) {
    Value& state = contest(game, kind);
    setDefault(state["StartTime"], game.timeIn(defaultWait));
    setDefault(state["EndTime"], dateText(dateSeconds(state["StartTime"]) + contestLength));
    setDefault(state["Affirmed"], 0);
    setDefault(state["FirstIn"], 1);
    setDefault(state["Manors"], defaultManors(game));
    setDefault(state["Notices"], Value::list());
    setDefault(state["Role"], {{"Occupy", 0},
                               {"CurrentScore", 0},
                               {"LastScore", 0},
                               {"RaidTimes", 0},
                               {"ManorDisciple", Value::list()},
                               {"HomeDisciple", Value::list()}});
    setDefault(game.hidden["LineUps"][kind.key], Value::list());
}

Value& manorOf(Game& game, const Kind& kind, int id) {
    return requireRow(contest(game, kind)["Manors"], {{"ManorId", id}}, "山庄不存在");
}

Value publicManor(const Value& manor) {
    return pick(manor, {"ManorId", "Status", "Extra", "BeOccupyTime", "ManorNum", "HomeNum", "Buff"});
}

void notice(Game& game, const Kind& kind, Value message) {
    Value& notices = contest(game, kind)["Notices"];
    message["CreateTime"] = game.timeIn();
    message["Id"] = game.newNumberIn(kind.key);
    notices.editItems().insert(notices.editItems().begin(), message);
}

void pushSlot(Game& game, const Kind& kind, int slot, Value body) {
    game.push(kind.firstPush + slot - 1, std::move(body));
}

std::string ownName(Game& game) {
    return game.role("NickName").asText();
}

Value contestState(Game& game, const Kind& kind) {
    prepare(game, kind);
    Value& state = contest(game, kind);
    const int now = status(game, kind);
    Value reply{{"ActivityId", kind.activityId},
                {"ActivityStatus", now},
                {"StartTime", state["StartTime"]},
                {"EndTime", state["EndTime"]},
                {"Disciple", game.hidden["LineUps"][kind.key]}};
    Value role = state["Role"];
    role["IsAffirm"] = state["Affirmed"];
    reply["RoleStatus"] = role;
    if (now == 3) {
        Value manors = Value::list();
        for (const auto& manor : state["Manors"].items()) manors.editItems().push_back(publicManor(manor));
        reply["Manor"] = manors;
    }
    if (now == 5) {
        if (game.secondsUntil(state["EndTime"]) > -closingGrace) reply["NotEnding"] = 1;
        if (state["FirstIn"].asInt()) reply["IsFirstIn"] = 1;
        state["FirstIn"] = 0;
        merge(reply, {{"RoleRank", 3},
                      {"AllianceRank", 2},
                      {"AllianceFirst", "青龙会"},
                      {"AllianceFirstFlag", 5},
                      {"RoleFirst", "萧不凡"},
                      {"RoleFirstHead", 3},
                      {"WinServer", 7},
                      {"Mvp", "萧不凡"},
                      {"MvpHead", 3}});
    }
    if (&kind == &expedition) {
        reply["ServerInfo"] =
            Value::list({Value{{"Server", 7}, {"Name", "七区 烽火连城"}, {"Score", 1200}, {"Num", 38}},
                         Value{{"Server", 1}, {"Name", "一区 华山论剑"}, {"Score", 900}, {"Num", 41}}});
        reply["NoticeUrl"] = game.address + "/notice";
    }
    return reply;
}

void requireRunning(Game& game, const Kind& kind) {
    prepare(game, kind);
    require(status(game, kind) == 3, "活动未开启");
    require(contest(game, kind)["Affirmed"].asInt() == 1, "请先确认阵容");
}

void leave(Game& game, const Kind& kind) {
    Value& role = contest(game, kind)["Role"];
    const int held = role["Occupy"].asInt();
    if (held == 0) return;
    Value& manor = manorOf(game, kind, held);
    merge(manor, {{"Status", 0}, {"Extra", Value::map()}, {"Garrison", Value::list()}});
    role["Occupy"] = 0;
    role["ManorDisciple"] = Value::list();
    role["HomeDisciple"] = game.hidden["LineUps"][kind.key];
}

/// The player's attack on a manor, with or without the manor he leaves.
void attack(Game& game, const Kind& kind, const Value& request, int target, Value& reply) {
    requireRunning(game, kind);
    Value& state = contest(game, kind);
    Value& role = state["Role"];
    const bool isRaid = request["IsRaid"].asInt() == 1;
    require(game.secondsUntil(role[isRaid ? "NextRaidTime" : "NextAttackTime"]) <= 0, "攻击冷却中");
    const Value lineUp = decoded(request["Disciple"]);
    require(!lineUp.items().empty(), "请选择出征的侍卫");
    Value& manor = manorOf(game, kind, target);
    const int manorStatus = manor["Status"].asInt();
    require(manorStatus != 1, "御林军驻守中，暂时无法进攻");
    require(manorStatus != 3, "山庄尚未开启");
    if (target == centralManor) require(role["Occupy"].asInt() >= 17, "需要占领分舵后才能进攻");
    if (manorStatus == 2) {
        require(manor["Extra"]["Owner"].asText() != game.roleId(), "这是你的山庄");
        require(game.secondsUntil(manor["BeOccupyTime"]) + env("LongMenOccupyPretectTime").asInt(10) <= 0,
                "对方处于保护中");
    }
    if (isRaid) {
        const auto& costs = env("LongMenRaidCfg").items();
        const auto made = std::size_t(role["RaidTimes"].asInt());
        reply["RemainGold"] = chargeIngots(game, costs.empty() ? 0 : costs[std::min(made, costs.size() - 1)].asInt64());
        add(role["RaidTimes"], 1);
        role["NextRaidTime"] = game.timeIn(60);
    }
    const int left = role["Occupy"].asInt();
    leave(game, kind);
    role["NextAttackTime"] = game.timeIn(env("LongMenAttackCD").asInt(30));
    const Value& row = tableRow(kind.table, {{"Id", target}});
    const std::int64_t mine = troopTotal(lineUp) * (isRaid ? 2 : 1);
    bool taken = true;
    if (manorStatus == 2) {
        const std::int64_t theirs = troopTotal(manor["Garrison"]);
        taken = mine > theirs;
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
        reply["Result"] = {{"result", {{"winner", taken ? "B" : "A"}}},
                           {"dead_stat", {{"A", {{"1", taken ? theirs : theirs / 4}}}, {"B", mineByType}}},
                           {"live_stat", {{"A", Value::map()}, {"B", alive}}},
                           {"GainScore", taken ? row["AttackScore"].asInt() : 10}};
        notice(game, kind,
               {{"EventType", taken ? 1 : 2},
                {"ManorId", target},
                {"AName", ownName(game)},
                {"AAlliance", "听雨"},
                {"DName", manor["Extra"]["NickName"]},
                {"DAlliance", manor["Extra"]["ShortName"]}});
    } else {
        notice(game, kind, {{"EventType", 0}, {"ManorId", target}, {"AName", ownName(game)}, {"AAlliance", "听雨"}});
    }
    add(role["CurrentScore"], taken ? row["AttackScore"].asInt() : 10);
    role["LastScore"] = role["CurrentScore"];
    if (taken) {
        merge(manor, {{"Status", 2},
                      {"Extra",
                       {{"Owner", game.roleId()},
                        {"NickName", ownName(game)},
                        {"ShortName", "听雨"},
                        {"AllianceId", "alliance-1"},
                        {"ServerId", 1},
                        {"HeadId", game.role("MasterId")}}},
                      {"BeOccupyTime", game.timeIn()},
                      {"ManorNum", troopTotal(lineUp)},
                      {"HomeNum", 0},
                      {"Garrison", lineUp}});
        role["Occupy"] = target;
        role["ManorDisciple"] = lineUp;
        role["HomeDisciple"] = Value::list();
    }
    reply["Status"] = taken ? 1 : 3;
    merge(reply, {{"NextAttackTime", role["NextAttackTime"]}, {"CurrentScore", role["CurrentScore"]}});
    if (role.has("NextRaidTime")) reply["NextRaidTime"] = role["NextRaidTime"];
    if (isRaid) reply["RemainRaidItem"] = itemCount(game, 3, raidToken);
    Value push = publicManor(manor);
    push["RoleGuid"] = game.roleId();
    push["Extra"]["AttackerAid"] = "alliance-1";
    push["Extra"]["AttackerSid"] = 1;
    if (left) push["LeaveManor"] = left;
    push["Message"] = contest(game, kind)["Notices"].items().front();
    pushSlot(game, kind, 1, push);
}

void detail(Game& game, const Kind& kind, const Value& request, Value& reply) {
    prepare(game, kind);
    const Value& manor = manorOf(game, kind, request["ManorId"].asInt());
    merge(reply, publicManor(manor));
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
        if (roleFilter.empty() || message["DName"].asText() == ownName(game)) chosen.push_back(message);
    }
    std::size_t first = 0;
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
    const bool isLast = first + count >= chosen.size();
    reply["LastId"] = isLast || page.items().empty() ? Value("") : page.items().back()["Id"];
}

Value standings(bool isAlliance) {
    if (isAlliance) {
        return Value::list({Value{{"AllianceName", "青龙会"},
                                  {"AllianceShortName", "青龙"},
                                  {"AllianceLeader", "萧不凡"},
                                  {"AllianceFlagId", 5},
                                  {"Score", 4820}},
                            Value{{"AllianceName", "听雨楼"},
                                  {"AllianceShortName", "听雨"},
                                  {"AllianceLeader", "柳如烟"},
                                  {"AllianceFlagId", 3},
                                  {"Score", 3610}},
                            Value{{"AllianceName", "天鹰盟"},
                                  {"AllianceShortName", "天鹰"},
                                  {"AllianceLeader", "燕南飞"},
                                  {"AllianceFlagId", 4},
                                  {"Score", 1234567}}});
    }
    return Value::list(
        {Value{{"Rid", "rival-1"},
               {"Server", 7},
               {"NickName", "萧不凡"},
               {"MasterId", 3},
               {"AllianceShortName", "青龙"},
               {"AllianceName", "青龙会"},
               {"Score", 2310}},
         Value{{"Rid", "rival-3"},
               {"Server", 7},
               {"NickName", "燕南飞"},
               {"MasterId", 4},
               {"AllianceShortName", "天鹰"},
               {"Score", 1980}},
         Value{{"Rid", "neighbour-1"},
               {"Server", 1},
               {"NickName", "柳如烟"},
               {"MasterId", 2},
               {"AllianceShortName", "听雨"},
               {"AllianceName", "听雨楼"},
               {"Score", 1500}},
         Value{{"Rid", "rival-2"}, {"Server", 7}, {"NickName", "楚天阔"}, {"MasterId", 5}, {"Score", 870}}});
}

Value awards() {
    return Value::list({Value{{"RankRange", Value::list({1})},
                              {"Award", Value::list({Value::list({3, 11, 5}), Value::list({3, 13, 3})})}},
                        Value{{"RankRange", Value::list({2, 3})}, {"Award", Value::list({Value::list({3, 11, 3})})}},
                        Value{{"RankRange", Value::list({4, 10})}, {"Award", Value::list({Value::list({3, 11, 1})})}}});
}

/// A rival's deed of the round: an attack on a manor of somebody else, or a withdrawal.
void rivalRoundOf(Game& game, const Kind& kind) {
    prepare(game, kind);
    if (status(game, kind) != 3) return;
    Value& state = contest(game, kind);
    add(state["Round"], 1);
    const int round = state["Round"].asInt();
    const Value allRivals = rivals();
    const Value& who = allRivals.items()[std::size_t(round) % allRivals.items().size()];
    const int target = 1 + (round * 7) % 24;
    Value& manor = manorOf(game, kind, target);
    if (manor["Status"].asInt() == 1 || manor["Extra"]["Owner"].asText() == who["Owner"].asText()) return;
    const bool wasOwn = manor["Extra"]["Owner"].asText() == game.roleId();
    Value message{{"EventType", manor["Status"].asInt() == 2 ? 1 : 0},
                  {"ManorId", target},
                  {"AName", who["NickName"]},
                  {"AAlliance", who["ShortName"]},
                  {"DName", manor["Extra"]["NickName"]},
                  {"DAlliance", manor["Extra"]["ShortName"]}};
    merge(manor, {{"Status", 2},
                  {"Extra", who},
                  {"BeOccupyTime", game.timeIn()},
                  {"ManorNum", 600},
                  {"HomeNum", 100},
                  {"Garrison", lineUpOf(1, 300)}});
    notice(game, kind, message);
    Value push = publicManor(manor);
    push["RoleGuid"] = who["Owner"];
    push["Extra"]["AttackerAid"] = who["AllianceId"];
    push["Extra"]["AttackerSid"] = who["ServerId"];
    push["Message"] = state["Notices"].items().front();
    pushSlot(game, kind, 1, push);
    if (wasOwn) {
        Value& role = state["Role"];
        role["Occupy"] = 0;
        role["ManorDisciple"] = Value::list();
        pushSlot(game, kind, 8,
                 {{"ManorDisciple", Value::list()},
                  {"HomeDisciple", game.hidden["LineUps"][kind.key]},
                  {"AName", who["NickName"]}});
    }
}

void scoreRoundOf(Game& game, const Kind& kind) {
    prepare(game, kind);
    if (status(game, kind) != 3) return;
    Value& role = contest(game, kind)["Role"];
    const int held = role["Occupy"].asInt();
    if (!held) return;
    add(role["CurrentScore"], tableRow(kind.table, {{"Id", held}})["OccupyScore"].asInt() * scoreRound);
    pushSlot(game, kind, 7, {{"Score", role["CurrentScore"]}});
}

void startRounds(Game& game, const Kind& kind) {
    const Seconds wait = std::max<Seconds>(game.secondsUntil(contest(game, kind)["StartTime"]), 0);
    game.cancel("contestRivals", {{"Kind", kind.key}});
    game.cancel("contestScore", {{"Kind", kind.key}});
    game.schedule(wait + rivalRound, "contestRivals", {{"Kind", kind.key}});
    game.schedule(wait + scoreRound, "contestScore", {{"Kind", kind.key}});
}

const Kind& kindOf(const Value& arguments) {
    return arguments["Kind"].asText() == expedition.key ? expedition : hegemony;
}

}  // namespace

ON_LOAD {
    for (const Kind* kind : {&hegemony, &expedition}) prepare(game, *kind);
}

ON_LOGIN {
    for (const Kind* kind : {&hegemony, &expedition}) startRounds(game, *kind);
}

JOB("contestRivals") {
    const Kind& kind = kindOf(request);
    rivalRoundOf(game, kind);
    if (status(game, kind) == 3) game.schedule(rivalRound, "contestRivals", {{"Kind", kind.key}});
}

JOB("contestScore") {
    const Kind& kind = kindOf(request);
    scoreRoundOf(game, kind);
    if (status(game, kind) == 3) game.schedule(scoreRound, "contestScore", {{"Kind", kind.key}});
}

namespace {

void saveLineUp(Game& game, const Kind& kind, const Value& request) {
    prepare(game, kind);
    const Value lineUp = decoded(request["Disciple"]);
    require(!lineUp.items().empty(), "请选择出征的侍卫");
    game.hidden["LineUps"][kind.key] = lineUp;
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

Value contributions(Game& game) {
    return Value::list(
        {Value{{"NickName", "柳如烟"}, {"Score", 1500}}, Value{{"NickName", ownName(game)}, {"Score", 640}}});
}

}  // namespace

namespace {

const Kind& kindAsked(const Value& request);

/// What both kinds answer alike, each under an id of its own.
struct AnsweredByBoth {
    int hegemonyId;
    int expeditionId;
    Handler answer;
};

const AnsweredByBoth answeredByBoth[] = {
    {12201, 12601,
     [](Game& game, const Value& request, Value& reply) { merge(reply, contestState(game, kindAsked(request))); }},
    {12202, 12613, [](Game&, const Value&, Value& reply) { reply["AwardList"] = awards(); }},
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

const Kind& kindAsked(const Value& request) {
    const int id = request["actionId"].asInt();
    const bool isExpedition =
        std::ranges::any_of(answeredByBoth, [id](const auto& both) { return both.expeditionId == id; });
    return isExpedition ? expedition : hegemony;
}

const std::vector<Registration> bothKindsActions = [] {
    std::vector<Registration> registered;
    for (const auto& both : answeredByBoth) {
        for (const int id : {both.hegemonyId, both.expeditionId})
            registered.emplace_back(Trigger::action, id, both.answer);
    }
    return registered;
}();

}  // namespace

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
    const Value chosen = decoded(request["Disciple"]);
    Value manor = Value::list();
    std::int64_t moved = 0;
    for (const auto& [type, count] : chosen.fields()) {
        moved += count.asInt64();
        manor.editItems().push_back(Value{{"type", type}, {"num", count}});
    }
    require(moved > 0, "请选择要增援的侍卫!");
    role["ManorDisciple"] = manor;
    role["HomeDisciple"] = Value::list();
    merge(reply, {{"ManorDisciple", manor}, {"HomeDisciple", Value::list()}, {"RemainNum", itemCount(game, 3, 12)}});
}

ACTION(12210) {
    requireRunning(game, hegemony);
    const int used = request["Num"].asInt();
    if (used > 0) chargeItem(game, 3, 13, used);
    Value& manor = manorOf(game, hegemony, request["ManorId"].asInt());
    add(manor["CurrentAccuse"], used * 5);
    merge(reply, {{"CurrentAccuse", manor["CurrentAccuse"]},
                  {"RemainNum", itemCount(game, 3, 13)},
                  {"ManorOpenTime", game.timeIn(guardStay)}});
}

ACTION(12211) {}

ACTION(12212) {
    requireRunning(game, hegemony);
    const Value& role = contest(game, hegemony)["Role"];
    merge(reply, {{"MasterId", game.role("MasterId")},
                  {"NickName", ownName(game)},
                  {"AllianceShortName", "听雨"},
                  {"RoleRank", 5},
                  {"RoleScore", role["CurrentScore"]},
                  {"AllianceFlagId", 3},
                  {"AllianceName", "听雨楼"},
                  {"AllianceRank", 2},
                  {"AllianceScore", 3610},
                  {"RolesLeaderboard", standings(false)},
                  {"AlliancesLeaderboard", standings(true)},
                  {"RoleFirstAward", Value::list({Value::list({3, 11, 5})})},
                  {"AllianceFirstAward", Value::list({Value::list({3, 13, 3})})}});
}

ACTION(12213) {
    merge(reply, {{"RolesLeaderboard", standings(false)}, {"AlliancesLeaderboard", standings(true)}});
}

ACTION(12214) {
    merge(reply, {{"RoleRank", 5}, {"AllianceRank", 2}});
}

ACTION(12607) {
    requireRunning(game, expedition);
    merge(reply, {{"ServerInfo", contestState(game, expedition)["ServerInfo"]},
                  {"ServerFirstAward", Value::list({Value::list({3, 11, 5}), Value::list({3, 13, 2})})},
                  {"MvpAward", Value::list({Value::list({3, 11, 10})})},
                  {"RolesLeaderboard", standings(false)},
                  {"MasterId", game.role("MasterId")},
                  {"NickName", ownName(game)},
                  {"RoleRank", 6},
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
    for (const Kind* kind : {&hegemony, &expedition}) prepare(game, *kind);
    const auto occurrence = [&](const Kind& kind, int remind) {
        const Value& state = contest(game, kind);
        return Value{{"StartTime", state["StartTime"]}, {"EndTime", state["EndTime"]}, {"Remind", remind}};
    };
    merge(reply,
          {{"LongMenCrossActivity", occurrence(expedition, 0)},
           {"LongMenActivity", occurrence(hegemony, 1)},
           {"BossActivity", {{"StartTime", game.timeIn(86400)}, {"EndTime", game.timeIn(86400 + 3600)}, {"Remind", 1}}},
           {"ActivityRemindNum", 1}});
}
