// The hegemony and the expedition, run by the clock: about to start, running, ended. The rivals of two alliances (and
// of two servers) hold manors and attack, raid and withdraw on their own rounds; the player's own attacks are fought
// here on the sizes of the two line-ups.
#include "standin/actions/contestWar.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "standin/alliances.h"
#include "standin/lords.h"
#include "standin/mail.h"
#include "standin/rows.h"

using namespace contestWar;

namespace contestWar {

// The two kinds are told apart by address, so pass them by reference: a copy would match neither.
// The key names the saved state, the line-up and the argument of the timed jobs.
const Kind hegemony{"Hegemony", "TcLongMenManorCfg", 12001, "hegemony-1", "龙门争霸赛"};
const Kind expedition{"Expedition", "TcLongMenManorCfg_Cross", 12501, "expedition-1", "荣耀远征"};

namespace {

/// The alliances of the expedition's other server, which no list of this server's holds.
Value otherServerAlliances() {
    // The ids must match those that rivals gives to its foreign lords, since names and standings
    // are joined through them.
    return Value::list({{{"AllianceId", "alliance-7"},
                         {"Name", "青龙会"},
                         {"ShortName", "青龙"},
                         {"LeaderName", "萧不凡"},
                         {"FlagId", 5}},
                        {{"AllianceId", "alliance-8"},
                         {"Name", "天鹰盟"},
                         {"ShortName", "天鹰"},
                         {"LeaderName", "燕南飞"},
                         {"FlagId", 4}}});
}

/// A lord of the other server, with a face of his sex from this draw.
Value rival(const char* rid, const char* name, const char* allianceId, const char* shortName, int server, int draw) {
    // Has the same fields as holderOf, so that either can stand as the Extra of a manor.
    return {{"Owner", rid},           {"NickName", name},
            {"ShortName", shortName}, {"AllianceId", allianceId},
            {"ServerId", server},     {"HeadId", faceFor(name, draw)}};
}

/// A lord of this server as a manor's holder names him, with the face he has everywhere.
Value holderOf(const Value& lord, const Value& alliances) {
    const Value* alliance = findRow(alliances, {{"AllianceId", lord["AllianceId"]}});
    // A lord whose alliance isn't in the list gets an empty ShortName and no AllianceName, and
    // standings copies that name only if it is there.
    Value holder{{"Owner", lord["Rid"]},
                 {"NickName", lord["NickName"]},
                 {"ShortName", alliance ? (*alliance)["ShortName"] : Value("")},
                 {"AllianceId", lord["AllianceId"]},
                 {"ServerId", thisServer},
                 {"HeadId", lord["MasterId"]}};
    if (alliance) holder["AllianceName"] = (*alliance)["Name"];
    return holder;
}

/// The lords of this server who fight in the hegemony: the neighbours of two alliances, and the leader of the
/// strongest alliance that the save does not name.
Value serverRivals(const Value& lords, const Value& alliances) {
    // The order matters: standings gives out its scores in this order, and the manors and rounds
    // choose lords by index. A neighbour missing from the world is skipped, which moves the later
    // ones up.
    Value holders = Value::list();
    for (const char* rid : {"neighbour-4", "neighbour-3", "neighbour-1"}) {
        if (const Value* lord = findRow(lords, {{"Rid", rid}})) holders.push(holderOf(*lord, alliances));
    }
    for (const Value& alliance : alliances.items()) {
        // Takes the first alliance whose id begins this way. The break ends the search there even
        // if no lord bears its leader's name.
        if (!alliance["AllianceId"].asText().starts_with("alliance-g")) continue;
        if (const Value* leader = findRow(lords, {{"NickName", alliance["LeaderName"]}})) {
            holders.push(holderOf(*leader, alliances));
        }
        break;
    }
    return holders;
}

}  // namespace

Value rivals(Game& game, const Kind& kind) {
    const Value lords = worldLords(game);
    const Value alliances = worldAlliances(game);
    if (&kind == &hegemony) return serverRivals(lords, alliances);
    Value holders = Value::list({rival("rival-1", "萧不凡", "alliance-7", "青龙", expeditionServer, 6),
                                 rival("rival-2", "楚天阔", "alliance-7", "青龙", expeditionServer, 7),
                                 rival("rival-3", "燕南飞", "alliance-8", "天鹰", expeditionServer, 4)});
    const Value others = otherServerAlliances();
    // The names come from the other server's own list because worldAlliances doesn't hold these
    // alliances.
    for (Value& holder : holders.editItems()) {
        if (const Value* alliance = findRow(others, {{"AllianceId", holder["AllianceId"]}})) {
            holder["AllianceName"] = (*alliance)["Name"];
        }
    }
    // This server's lord comes last and so ranks below the three foreign ones.
    if (const Value* lord = findRow(lords, {{"Rid", "neighbour-1"}})) holders.push(holderOf(*lord, alliances));
    return holders;
}

Value standings(Game& game, const Kind& kind, bool ofAlliances) {
    // The scores of the places, first first; a large one shows how the lists write it.
    constexpr std::array lordScores{2310, 1980, 1500, 870, 640};
    // Scores belong to places, not to lords: the size of the list so far is the index of the next
    // score.
    constexpr std::array allianceScores{1234567, 4820, 3610};
    const Value lords = rivals(game, kind);
    Value list = Value::list();
    if (!ofAlliances) {
        for (const Value& lord : lords.items()) {
            // Must come before the row is built, since lordScores is indexed by the same size.
            if (list.size() == lordScores.size()) break;
            Value row{{"Rid", lord["Owner"]},
                      {"Server", lord["ServerId"]},
                      {"NickName", lord["NickName"]},
                      {"MasterId", lord["HeadId"]},
                      {"AllianceShortName", lord["ShortName"]},
                      {"Score", lordScores[list.size()]}};
            if (lord.has("AllianceName")) row["AllianceName"] = lord["AllianceName"];
            list.push(row);
        }
        return list;
    }
    Value alliances = worldAlliances(game);
    // Without these, the lookup below would find no alliance for the foreign lords and leave them
    // out.
    if (&kind == &expedition) {
        const Value others = otherServerAlliances();
        for (const Value& other : others.items()) alliances.push(other);
    }
    for (const Value& lord : lords.items()) {
        const Value* alliance = findRow(alliances, {{"AllianceId", lord["AllianceId"]}});
        // Several lords of one alliance make one row, placed by the first of them. In the
        // expedition the first two lords share 青龙会, which gets 1234567, and 天鹰盟 follows with 4820.
        if (!alliance || findRow(list, {{"AllianceName", (*alliance)["Name"]}})) continue;
        if (list.size() == allianceScores.size()) break;
        list.push({{"AllianceName", (*alliance)["Name"]},
                   {"AllianceShortName", (*alliance)["ShortName"]},
                   {"AllianceLeader", (*alliance)["LeaderName"]},
                   {"AllianceFlagId", (*alliance)["FlagId"]},
                   {"Score", allianceScores[list.size()]}});
    }
    return list;
}

namespace {

// Fills two slots with neighbouring types and the same count, so the total is twice the count: 400
// makes 800. The ManorNum written beside such a garrison must agree with that.
Value lineUpOf(int type, int count) {
    return Value::list(
        {Value{{"type", type}, {"num", count}, {"pos", 1}}, Value{{"type", type + 1}, {"num", count}, {"pos", 4}}});
}

}  // namespace

// Sums in 64 bits. The line-up passes through decoded first, so callers hand it over as they hold
// it.
std::int64_t troopTotal(const Value& lineUp) {
    std::int64_t total = 0;
    const Value slots = decoded(lineUp);
    for (const auto& slot : slots.items()) total += slot["num"].asInt64();
    return total;
}

namespace {

// Times are counted from defaultWait, which is also the delay that prepare sets before the start.
// In a fresh contest the central manor's 1500 seconds thus mean 25 minutes after the opening.
Value defaultManors(Game& game, const Kind& kind) {
    Value manors = Value::list();
    const Value allRivals = rivals(game, kind);
    for (int id = 1; id <= manorCount; ++id) {
        Value manor{{"ManorId", id}, {"Status", 0}, {"Extra", Value::map()}, {"Buff", Value::map()}};
        // The order of the cases decides overlaps: the central manor comes first, then the
        // multiples of five. Manor 5 would also fit the remainder of 1 by four, but gets Status 1
        // and no holder.
        if (id == centralManor) {
            merge(manor, {{"Status", 3}, {"Extra", {{"CanAttackTime", game.timeIn(defaultWait + 1500)}}}});
        } else if (id % 5 == 0) {
            merge(manor, {{"Status", 1}, {"Extra", {{"EndTime", game.timeIn(defaultWait + guardStay)}}}});
        } else if (id % 4 == 1 || id == 18) {
            // Picks the holder by the remainder, so with four rivals manor 18 goes to index 2. The
            // number of rivals is the divisor and must not be zero.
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

}  // namespace

// Everything about one contest except the line-up lives under this entry. The reference is to the
// save itself, so writes through it last.
Value& contest(Game& game, const Kind& kind) {
    return game.hidden["Contests"][kind.key];
}

// The times must have been set by prepare. A start that falls on this very second counts as
// running, an end as ended. Code here compares the result with the numbers 3 and 5, so the values
// of these constants must not shift.
int status(Game& game, const Kind& kind) {
    const Value& state = contest(game, kind);
    const Seconds toStart = game.secondsUntil(state["StartTime"]);
    const Seconds toEnd = game.secondsUntil(state["EndTime"]);
    if (toStart > 0) return upcoming;
    if (toEnd > 0) return running;
    return ended;
}

// May be called at any time, as it fills in what is missing and leaves the rest. The manors have a
// test of their own because an argument to setDefault is evaluated even when the value exists,
// which would build the whole list again.
void prepare(Game& game, const Kind& kind) {
    Value& state = contest(game, kind);
    setDefault(state["StartTime"], game.timeIn(defaultWait));
    // Reckoned from the stored start, not from now, so the length holds even if the start was set
    // earlier.
    setDefault(state["EndTime"], dateText(dateSeconds(state["StartTime"]) + contestLength));
    // Becomes 1 when the line-up is confirmed. Until then requireRunning refuses and standingOf
    // gives no personal place.
    setDefault(state["Affirmed"], 0);
    setDefault(state["FirstIn"], 1);
    // The manors are drawn from the world once; the clock sync asks this on every beat.
    if (state["Manors"].isAbsent()) state["Manors"] = defaultManors(game, kind);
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

// Garrison is left out, so the defenders' line-up doesn't go to the client. A new field of a manor
// reaches the client only if it is named here.
Value publicManor(const Value& manor) {
    return pick(manor, {"ManorId", "Status", "Extra", "BeOccupyTime", "ManorNum", "HomeNum", "Buff"});
}

// The newest notice stands at the front. A rival's round depends on this when it sends the front
// one right after adding it.
void notice(Game& game, const Kind& kind, Value message) {
    Value& notices = contest(game, kind)["Notices"];
    message["CreateTime"] = game.timeIn();
    message["Id"] = game.newNumberIn(kind.key);
    notices.editItems().insert(notices.editItems().begin(), message);
}

// Slots count from 1: slot 8 of the hegemony is push 12008, and slot 7 of the expedition is 12507.
void pushSlot(Game& game, const Kind& kind, int slot, Value body) {
    game.push(kind.firstPush + slot - 1, std::move(body));
}

std::string ownName(Game& game) {
    return game.role("NickName").asText();
}

// Reading the state also changes it: the first call after the end reports IsFirstIn and clears the
// mark, so later calls don't repeat it.
Value contestState(Game& game, const Kind& kind) {
    prepare(game, kind);
    Value& state = contest(game, kind);
    const int now = status(game, kind);
    Value reply{{"ActivityId", kind.activityId},
                {"ActivityStatus", now},
                {"StartTime", state["StartTime"]},
                {"EndTime", state["EndTime"]},
                {"Disciple", game.hidden["LineUps"][kind.key]}};
    // A copy, so that IsAffirm goes into the reply without being written into the saved role.
    Value role = state["Role"];
    role["IsAffirm"] = state["Affirmed"];
    reply["RoleStatus"] = role;
    if (now == 3) {
        Value manors = Value::list();
        for (const auto& manor : state["Manors"].items()) manors.editItems().push_back(publicManor(manor));
        reply["Manor"] = manors;
    }
    if (now == 5) {
        // After the end the remaining seconds are negative, so this holds for closingGrace seconds
        // past the end.
        if (game.secondsUntil(state["EndTime"]) > -closingGrace) reply["NotEnding"] = 1;
        if (state["FirstIn"].asInt()) reply["IsFirstIn"] = 1;
        state["FirstIn"] = 0;
        const Standing standing = standingOf(game, kind);
        // A place of 0 means none, and the field is then left out of the reply.
        if (standing.role > 0) reply["RoleRank"] = standing.role;
        if (standing.alliance > 0) reply["AllianceRank"] = standing.alliance;
        const Value alliances = standings(game, kind, true);
        const Value lords = standings(game, kind, false);
        // With no ranked rows an empty map stands in, so the fields below can be read without
        // calling at(0) on an empty list.
        const Value& firstAlliance = alliances.size() > 0 ? alliances.at(0) : Value::map();
        const Value& firstLord = lords.size() > 0 ? lords.at(0) : Value::map();
        merge(reply, {{"AllianceFirst", firstAlliance["AllianceName"]},
                      {"AllianceFirstFlag", firstAlliance["AllianceFlagId"]},
                      {"RoleFirst", firstLord["NickName"]},
                      {"RoleFirstHead", firstLord["MasterId"]},
                      {"Mvp", firstLord["NickName"]},
                      {"MvpHead", firstLord["MasterId"]}});
        if (&kind == &expedition) reply["WinServer"] = expeditionServer;
    }
    if (&kind == &expedition) {
        reply["ServerInfo"] =
            Value::list({Value{{"Server", 7}, {"Name", "七区 烽火连城"}, {"Score", 1200}, {"Num", 38}},
                         Value{{"Server", 1}, {"Name", "一区 华山论剑"}, {"Score", 900}, {"Num", 41}}});
        reply["NoticeUrl"] = game.address + "/notice";
    }
    return reply;
}

// The order sets which refusal the player sees: a closed contest is reported before an unconfirmed
// line-up. Preparing comes first because status reads the stored times.
void requireRunning(Game& game, const Kind& kind) {
    prepare(game, kind);
    require(status(game, kind) == 3, "活动未开启");
    require(contest(game, kind)["Affirmed"].asInt() == 1, "请先确认阵容");
}

// RankRange holds one place or the first and last of a tier, and awardOf depends on that form.
// Places below the tenth have no tier.
Value rankAwards(bool ofAlliances) {
    if (ofAlliances) {
        return Value::list(
            {Value{{"RankRange", Value::list({1})}, {"Award", Value::list({Value::list({3, 13, 3})})}},
             Value{{"RankRange", Value::list({2, 3})}, {"Award", Value::list({Value::list({3, 13, 2})})}},
             Value{{"RankRange", Value::list({4, 10})}, {"Award", Value::list({Value::list({3, 13, 1})})}}});
    }
    return Value::list({Value{{"RankRange", Value::list({1})},
                              {"Award", Value::list({Value::list({3, 11, 5}), Value::list({3, 13, 3})})}},
                        Value{{"RankRange", Value::list({2, 3})}, {"Award", Value::list({Value::list({3, 11, 3})})}},
                        Value{{"RankRange", Value::list({4, 10})}, {"Award", Value::list({Value::list({3, 11, 1})})}}});
}

Value awardOf(bool ofAlliances, int place) {
    const Value tiers = rankAwards(ofAlliances);
    for (const Value& tier : tiers.items()) {
        const auto& range = tier["RankRange"].items();
        const int first = range.front().asInt();
        // A range of one number ends where it begins. Place 5 fits the tier from 4 to 10, while
        // place 0 fits none and gets the empty list.
        const int last = range.size() > 1 ? range[1].asInt() : first;
        if (place >= first && place <= last) return tier["Award"];
    }
    return Value::list();
}

// The places are fixed. In the hegemony a player who confirmed gets 5 and a member's alliance gets
// 2; in the expedition he gets 6 and the alliance none. Membership alone gives the alliance place,
// without a confirmed line-up.
Standing standingOf(Game& game, const Kind& kind) {
    constexpr int hegemonyPlace = 5;
    constexpr int expeditionPlace = 6;
    constexpr int alliancePlace = 2;
    const bool tookPart = contest(game, kind)["Affirmed"].asInt() == 1;
    const bool isMember = !game.data.get("TbAllianceMember")["AllianceId"].asText().empty();
    const int ownPlace = &kind == &hegemony ? hegemonyPlace : expeditionPlace;
    return {.role = tookPart ? ownPlace : 0, .alliance = &kind == &hegemony && isMember ? alliancePlace : 0};
}

// Does nothing for a player without a manor. Otherwise the manor becomes free, and the saved
// line-up is restored as his troops at home.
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

}  // namespace contestWar

namespace {

/// A rival's deed of the round: an attack on a manor of somebody else, or a withdrawal.
void rivalRoundOf(Game& game, const Kind& kind) {
    prepare(game, kind);
    if (status(game, kind) != 3) return;
    Value& state = contest(game, kind);
    // The counter is saved with the contest and drives the choices below, so the rounds continue
    // in sequence after a reload. A round that ends in one of the early returns is still used up.
    add(state["Round"], 1);
    const int round = state["Round"].asInt();
    const Value allRivals = rivals(game, kind);
    const Value& who = allRivals.items()[std::size_t(round) % allRivals.items().size()];
    // As 7 and 24 share no factor, 24 rounds in a row visit manors 1 to 24 once each: rounds 1, 2,
    // 3 and 4 go to 8, 15, 22 and 5.
    const int target = 1 + (round * 7) % 24;
    Value& manor = manorOf(game, kind, target);
    // Manors with Status 1 are out of the rivals' reach, and a lord doesn't attack his own.
    if (manor["Status"].asInt() == 1 || manor["Extra"]["Owner"].asText() == who["Owner"].asText()) return;
    // Lords of one alliance hold manors side by side and take none from each other.
    const std::string holderAlliance = manor["Extra"]["AllianceId"].asText();
    if (!holderAlliance.empty() && holderAlliance == who["AllianceId"].asText()) return;
    // This and the message must be taken before the merge, which replaces the old holder in Extra.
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
    // The push is a separate copy, so the attacker's alliance and server ids don't end up in the
    // saved manor.
    Value push = publicManor(manor);
    push["RoleGuid"] = who["Owner"];
    push["Extra"]["AttackerAid"] = who["AllianceId"];
    push["Extra"]["AttackerSid"] = who["ServerId"];
    push["Message"] = state["Notices"].items().front();
    pushSlot(game, kind, 1, push);
    // A player who lost his manor is told so in a push of its own, besides the general one.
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
    // The delay between rounds is the multiplier, so OccupyScore works as points a second: a value
    // of 2 adds twice scoreRound. Holding no manor adds nothing.
    add(role["CurrentScore"], tableRow(kind.table, {{"Id", held}})["OccupyScore"].asInt() * scoreRound);
    pushSlot(game, kind, 7, {{"Score", role["CurrentScore"]}});
}

void startRounds(Game& game, const Kind& kind) {
    // A start in the past gives a negative time, which is raised to 0 so that the rounds begin
    // from now.
    const Seconds wait = std::max<Seconds>(game.secondsUntil(contest(game, kind)["StartTime"]), 0);
    // Old jobs of this kind are cancelled first. Otherwise each login would add another chain, and
    // rivals and scores would run at double speed.
    game.cancel("contestRivals", {{"Kind", kind.key}});
    game.cancel("contestScore", {{"Kind", kind.key}});
    game.cancel("contestEnds", {{"Kind", kind.key}});
    game.schedule(wait + rivalRound, "contestRivals", {{"Kind", kind.key}});
    game.schedule(wait + scoreRound, "contestScore", {{"Kind", kind.key}});
    // For a contest that ended while the player was away the delay is 0, so the awards are still
    // sent after his login.
    game.schedule(std::max<Seconds>(game.secondsUntil(contest(game, kind)["EndTime"]), 0), "contestEnds",
                  {{"Kind", kind.key}});
}

/// A player who took part gets the awards of the places that the contest gave, by letter, once.
void sendAwards(Game& game, const Kind& kind) {
    Value& state = contest(game, kind);
    if (state["AwardsSent"].asInt() == 1) return;
    // Marked before the place is checked, so a contest without the player is settled as well, and
    // confirming afterwards brings no letter.
    state["AwardsSent"] = 1;
    const Standing standing = standingOf(game, kind);
    // Without a personal place there is no alliance letter either, although standingOf may give an
    // alliance place.
    if (standing.role == 0) return;
    const std::string title = kind.title;
    const auto send = [&](int place, bool ofAlliances, const std::string& whose, const std::string& who) {
        const Value awards = awardOf(ofAlliances, place);
        // No letter goes out for place 0 or a place without awards, so the expedition brings a
        // personal letter alone. A hegemony member gets two, for places 5 and 2.
        if (place == 0 || awards.size() == 0) return;
        sendLetter(game, {.name = title,
                          .subject = title + whose + "排名奖励",
                          .content = fmt::format("恭喜{}在本届{}中获得{}排名第{}名，奖励如下，请查收。", who, title,
                                                 whose, place),
                          .awards = awards});
    };
    send(standing.role, false, "个人", "少侠");
    send(standing.alliance, true, "联盟", "少侠所在的联盟");
}

// Turns the key from a job's arguments back into the shared constant, so that comparisons by
// address still work. Any other text counts as the hegemony.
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
    // The job keeps itself going while the contest runs, and the chain stops by itself at the
    // first round after the end.
    if (status(game, kind) == 3) game.schedule(rivalRound, "contestRivals", {{"Kind", kind.key}});
}

JOB("contestEnds") {
    const Kind& kind = kindOf(request);
    prepare(game, kind);
    const Seconds left = game.secondsUntil(contest(game, kind)["EndTime"]);
    // If the end is still ahead when the job fires, it waits for the remaining time instead of
    // giving awards early.
    if (left > 0) return game.schedule(left, "contestEnds", {{"Kind", kind.key}});
    sendAwards(game, kind);
}

JOB("contestScore") {
    const Kind& kind = kindOf(request);
    scoreRoundOf(game, kind);
    // Scheduled again even when the player holds no manor, so that one taken later starts to score
    // without a new login.
    if (status(game, kind) == 3) game.schedule(scoreRound, "contestScore", {{"Kind", kind.key}});
}
