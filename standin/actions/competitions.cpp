// The time-limited competitions: each day a personal and an alliance competition, ranked, and a personal and an
// alliance target of points steps. The player scores by building, upgrading and recruiting; the neighbours, the
// ranked lords and the world's alliances score while they are online, each at a pace of its own. Ended events leave the
// calendar, and the competitions of the two days before are the history.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/alliances.h"
#include "standin/lords.h"
#include "standin/timeline.h"

using namespace standin;

namespace {

constexpr Seconds hour = 3600;
constexpr Seconds day = 24 * hour;
// Limits the rows sent, not the ranking: placeOf searches the whole list, so a player in place 30
// still learns his place.
constexpr std::size_t rankLength = 20;
constexpr int historyDays = 2;

// The values of Side go out as IsAllianceActivity, so personal must stay 0 and alliance 1.
enum Side { personal = 0, alliance = 1 };
enum Kind { competition = 1, target = 2 };

/// An event of each day, from `from` to `until` seconds after midnight.
struct Schedule {
    // Serves as the last decimal digit of an event id, so it must be unique and between 1 and 9.
    // It also goes out as ImageId.
    int number = 0;
    const char* name = "";
    Kind kind = competition;
    Side side = personal;
    Seconds from = 0;
    // The end is exclusive: at exactly this second score adds nothing more and the calendar drops
    // the event.
    Seconds until = 0;
    const char* desc = "";
};

constexpr std::array schedules{
    Schedule{1, "武林争锋", competition, personal, 8 * hour, 22 * hour, "招募侍卫、升级建筑皆得积分"},
    // An alliance competition runs from midnight: a competition's card before its start speaks of a personal one.
    Schedule{2, "群雄逐鹿", competition, alliance, 0, 23 * hour + 1800, "盟中侠士齐心协力，共夺积分"},
    Schedule{3, "勤修不辍", target, personal, 10 * hour + 60, 22 * hour, "积分达标即可获得奖励"},
    Schedule{4, "同心同德", target, alliance, 0, day - 1, "联盟积分达标，全盟共享奖励"},
};

Value triple(enums::goodsType type, int id, int count) {
    return Value::list({type, id, count});
}

Seconds dayStart(const Game& game) {
    // The first ten characters of the clock text are the date. Putting midnight behind them gives
    // the start of the day in the clock's own zone.
    return dateSeconds(game.timeIn().substr(0, 10) + " 00:00:00");
}

/// Counted from midday, so that the number of a day does not depend on the zone of the clock.
int dayNumber(Seconds start) {
    // Midnight in a zone eight hours ahead of UTC falls at 16:00 UTC of the day before. Half a day
    // more makes it 04:00 of the right day, so the division gives the same number as for midnight
    // UTC.
    return static_cast<int>((start + day / 2) / day);
}

/// The id of an event of the day that begins at `start`.
int eventId(Seconds start, const Schedule& schedule) {
    // Day 20000 and number 2 give 200002. Dividing by 10 gives the day back and the remainder
    // gives the number, which is how scheduleOf and startOf read an id.
    return dayNumber(start) * 10 + schedule.number;
}

// The pointer leads into the constant array and stays valid. A last digit that no schedule has
// gives nullptr, which requireEvent turns into a refusal.
const Schedule* scheduleOf(int id) {
    for (const auto& schedule : schedules) {
        if (id % 10 == schedule.number) return &schedule;
    }
    return nullptr;
}

// Gives midnight of the event's day, not its opening, so callers add schedule.from. It counts
// whole days from today's midnight: yesterday's id gives today minus 86400 seconds.
Seconds startOf(int id, const Game& game) {
    const Seconds today = dayStart(game);
    return today + Seconds(id / 10 - dayNumber(today)) * day;
}

const Schedule& requireEvent(Game& game, const Value& request) {
    const int id = request["ActivityId"].asInt();
    const Schedule* schedule = scheduleOf(id);
    // The null test stands first because the return below dereferences the pointer. Days after
    // today are refused, as are days more than two back, while events that have ended remain open
    // to questions.
    require(schedule && startOf(id, game) <= dayStart(game) && startOf(id, game) >= dayStart(game) - historyDays * day,
            "活动不存在");
    // Measured from the midnight of the event's own day. For an earlier day this is at least 24
    // hours, so the next check can refuse only an event of today.
    const Seconds now = game.now() - startOf(id, game);
    require(now >= schedule->from, "活动尚未开始");
    return *schedule;
}

Value recordOf(Seconds start, const Schedule& schedule) {
    return {{"Id", eventId(start, schedule)},
            {"Name", schedule.name},
            {"ImageId", schedule.number},
            {"IsAllianceActivity", static_cast<int>(schedule.side)},
            {"StartTime", dateText(start + schedule.from)},
            {"EndTime", dateText(start + schedule.until)},
            {"Desc", schedule.desc}};
}

/// A rival's points: a pace of the lord's own, from 3 to 91 eighths of a point a second, for the time he was online
/// while the event ran.
std::int64_t rivalPoints(Game& game, int id, const Value& lord) {
    // The key depends on Rid alone, so a lord keeps his pace for an event from one request to the
    // next. Unsigned overflow wraps by definition, and the cast to unsigned char keeps bytes above
    // 127 from counting as negative.
    std::size_t key = 0;
    for (const char letter : lord["Rid"].asText()) key = key * 31 + static_cast<unsigned char>(letter);
    // For Rid "a" the key is 97. With id 200001 the sum is 3589 + 2200011 = 2203600, the remainder
    // by 89 is 49 and the pace 52, so an hour online brings 3600 * 52 / 8 = 23400 points. The id
    // in the sum varies the pace between events.
    const auto pace = static_cast<std::int64_t>(3 + (key * 37 + static_cast<std::size_t>(id) * 11) % 89);
    // Dereferenced without a test, so the id must have passed requireEvent or come from eventId.
    const Schedule& schedule = *scheduleOf(id);
    const Seconds start = startOf(id, game);
    return timeline::onlineWithin(game, lord, start + schedule.from, start + schedule.until) * pace / 8;
}

// Points are stored by event id as text. The reference lets score write into the save, and as the
// id contains the day, earlier days keep their own entries for the history.
Value& ownPoints(Game& game) {
    return game.hidden["Competitions"]["Points"];
}

std::int64_t playerPoints(Game& game, int id) {
    return ownPoints(game)[std::to_string(id)].asInt64();
}

// An empty text means that the player has no alliance. The alliance actions test for this before
// they rank.
std::string ownAllianceId(Game& game) {
    return game.data.get("TbAllianceMember")["AllianceId"].asText();
}

// One row of a ranking, for a lord or an alliance alike. The own row is found by isOwn rather than
// by name, so a namesake can't be taken for the player.
struct Scored {
    std::string name;
    std::string shortName;
    std::int64_t points = 0;
    bool isOwn = false;
};

/// The lords of an event, best first: the player and the lords of the world.
std::vector<Scored> lordsOf(Game& game, int id) {
    // The player goes in first and the sort is stable, so he stands ahead of rivals with equal
    // points.
    std::vector<Scored> lords{{game.role("NickName").asText(), "", playerPoints(game, id), true}};
    const Value world = worldLords(game);
    for (const Value& lord : world.items()) {
        lords.push_back({lord["NickName"].asText(), lord["ShortName"].asText(), rivalPoints(game, id, lord)});
    }
    std::ranges::stable_sort(lords, std::greater{}, &Scored::points);
    return lords;
}

/// The members of the own alliance: the player and the lords who share it.
std::vector<Scored> membersOf(Game& game, int id) {
    // Short names stay empty here, and rankData then leaves the field out. Like lordsOf, this puts
    // the player first so that he wins ties.
    std::vector<Scored> members{{game.role("NickName").asText(), "", playerPoints(game, id), true}};
    const Value allies = alliesOf(game, ownAllianceId(game));
    for (const Value& lord : allies.items()) {
        members.push_back({lord["NickName"].asText(), "", rivalPoints(game, id, lord)});
    }
    std::ranges::stable_sort(members, std::greater{}, &Scored::points);
    return members;
}

/// An alliance's points are its members' points together.
std::vector<Scored> alliancesOf(Game& game, int id) {
    std::map<std::string, std::int64_t, std::less<>> points;
    const Value lords = worldLords(game);
    // Sums by AllianceId. Points gathered under an id that worldAlliances doesn't list never reach
    // a row, which covers lords and a player without a listed alliance.
    for (const Value& lord : lords.items()) points[lord["AllianceId"].asText()] += rivalPoints(game, id, lord);
    points[ownAllianceId(game)] += playerPoints(game, id);
    std::vector<Scored> alliances;
    const Value world = worldAlliances(game);
    for (const Value& each : world.items()) {
        const bool isOwn = each["AllianceId"].asText() == ownAllianceId(game);
        alliances.push_back(
            {each["Name"].asText(), each["ShortName"].asText(), points[each["AllianceId"].asText()], isOwn});
    }
    std::ranges::stable_sort(alliances, std::greater{}, &Scored::points);
    return alliances;
}

// Places count from 1, so index 3 is place 4. Without an own row the result is 0, which can happen
// for alliances but not for lords, where the player is added unconditionally.
int placeOf(const std::vector<Scored>& ranked) {
    const auto own = std::ranges::find_if(ranked, &Scored::isOwn);
    return own == ranked.end() ? 0 : static_cast<int>(own - ranked.begin()) + 1;
}

Value rankData(const std::vector<Scored>& ranked, bool areAlliances) {
    Value rows = Value::list();
    for (std::size_t i = 0; i < std::min(rankLength, ranked.size()); ++i) {
        Value row{{"Name", ranked[i].name}, {"Point", ranked[i].points}};
        if (areAlliances) row["AllianceName"] = ranked[i].name;
        if (!areAlliances && !ranked[i].shortName.empty()) row["ShortName"] = ranked[i].shortName;
        rows.push(row);
    }
    return rows;
}

// Shared by the competition's details and the list of award tiers, so that both promise the same
// prize.
Value firstPlace() {
    return Value::list({triple(enums::goodsType::GAME_GOLD, 0, 500), triple(enums::goodsType::BOX_ITEM, 3, 2),
                        triple(enums::goodsType::SPECIAL_ITEM, 2, 1)});
}

/// What the player's or the alliance's points open, and the awards of each step.
void addSteps(const Schedule& schedule, std::int64_t points, Value& reply) {
    // The three lists built here run in parallel, one entry for each step. A personal 70000 points
    // give IsAwardOpen 1, 1, 0, 0, 0.
    const bool isAlliance = schedule.side == alliance;
    const std::vector<std::int64_t> steps = isAlliance
                                                ? std::vector<std::int64_t>{200000, 600000, 1500000, 4000000}
                                                : std::vector<std::int64_t>{20000, 60000, 150000, 400000, 1000000};
    Value pointList = Value::list();
    Value awards = Value::list();
    Value opened = Value::list();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        pointList.push(steps[i]);
        // The third step has count 3: 60 of GAME_GOLD and box 2. The fifth gives 100, and box 3
        // because the number is capped there, with the special item that starts at the fourth
        // step.
        const int count = static_cast<int>(i) + 1;
        Value award = Value::list({triple(enums::goodsType::GAME_GOLD, 0, 20 * count)});
        if (i >= 1) award.push(triple(enums::goodsType::BOX_ITEM, std::min(count - 1, 3), 1));
        if (i >= 3) award.push(triple(enums::goodsType::SPECIAL_ITEM, 15, 1));
        awards.push(award);
        // Reaching a step exactly opens it.
        opened.push(points >= steps[i] ? 1 : 0);
    }
    merge(reply, {{"PointList", pointList}, {"AwardList", awards}, {"IsAwardOpen", opened}});
    if (schedule.kind == competition) {
        reply["RankAward"] = firstPlace();
    }
}

/// The behaviours that count, with the attributes that count for each.
Value behaviours() {
    return {{"101", "0"},
            {"102", "0"},
            {"201", "1,2,3,4,5,6,7,8,9,10,11,12"},
            {"406", "2,3,4,5,6"},
            {"407", "1,2,3,4,5,6,7,8,9,10"},
            {"601", "0"}};
}

const Value& unitPoints(int behaviour, int attribute) {
    // A row is found by behaviour and attribute together. Behaviours without attributes use 0, as
    // raising a building does.
    return tableRow("TcActivityBehaviorPoint", {{"BehaviorId", behaviour}, {"Attr", attribute}})["UnitPoint"];
}

/// Adds to every running event that counts the player's deeds.
void score(Game& game, std::int64_t points) {
    const Seconds start = dayStart(game);
    const Seconds now = game.now() - start;
    for (const auto& schedule : schedules) {
        // The same points go in full to each event now running. At 09:00 that means events 1, 2
        // and 4, since event 3 opens at 10:01; at 23:45 only event 4 is left.
        if (now < schedule.from || now >= schedule.until) continue;
        Value& kept = ownPoints(game)[std::to_string(eventId(start, schedule))];
        kept = kept.asInt64() + points;
    }
}

}  // namespace

ON_LOAD {
    setDefault(game.hidden["Competitions"], Value{{"Points", Value::map()}});
}

ACTION(11201) {
    const Seconds start = dayStart(game);
    Value competitions = Value::list();
    Value targets = Value::list();
    for (const auto& schedule : schedules) {
        // Drops what has ended, but keeps events of today that haven't opened yet, so the player
        // can see them coming.
        if (start + schedule.until <= game.now()) continue;
        (schedule.kind == competition ? competitions : targets).push(recordOf(start, schedule));
    }
    merge(reply, {{"ActivityData", competitions}, {"TargetActivityData", targets}});
}

ACTION(11211) {
    const Schedule& schedule = requireEvent(game, request);
    // Each details action accepts one side, because the points that open the steps are counted
    // differently. An alliance event is refused here.
    require(schedule.side == personal, "活动不存在");
    const int id = request["ActivityId"].asInt();
    const auto lords = lordsOf(game, id);
    merge(reply, {{"Point", playerPoints(game, id)},
                  {"Rank", placeOf(lords)},
                  {"IsTargetActivity", schedule.kind == target ? 1 : 0},
                  {"BehaviorCfg", behaviours()}});
    addSteps(schedule, playerPoints(game, id), reply);
}

ACTION(11212) {
    const Schedule& schedule = requireEvent(game, request);
    require(schedule.side == alliance, "活动不存在");
    require(!ownAllianceId(game).empty(), "请先加入联盟");
    const int id = request["ActivityId"].asInt();
    const auto alliances = alliancesOf(game, id);
    const auto own = std::ranges::find_if(alliances, &Scored::isOwn);
    // The steps of an alliance event open by the alliance's total, while MyPoint shows the
    // player's share. An alliance missing from the world's list counts 0 and has Rank 0.
    const std::int64_t points = own == alliances.end() ? 0 : own->points;
    merge(reply, {{"AlliancePoint", points},
                  {"MyPoint", playerPoints(game, id)},
                  {"Rank", placeOf(alliances)},
                  {"IsTargetActivity", schedule.kind == target ? 1 : 0},
                  {"BehaviorCfg", behaviours()}});
    addSteps(schedule, points, reply);
}

ACTION(11221) {
    // Called for its refusals: the tiers below are the same for any event that passes.
    requireEvent(game, request);
    const auto tier = [](Value range, Value awards) { return Value{{"RankRange", range}, {"Award", awards}}; };
    // A range with one number is a single place, and two numbers are the first and last place of a
    // tier.
    reply["RankAwardList"] = Value::list(
        {tier(Value::list({1}), firstPlace()),
         tier(Value::list({2, 3}),
              Value::list({triple(enums::goodsType::GAME_GOLD, 0, 300), triple(enums::goodsType::BOX_ITEM, 2, 2),
                           triple(enums::goodsType::SPECIAL_ITEM, 15, 2)})),
         tier(Value::list({4, 10}),
              Value::list({triple(enums::goodsType::GAME_GOLD, 0, 150), triple(enums::goodsType::BOX_ITEM, 1, 2)})),
         tier(Value::list({11, 50}), Value::list({triple(enums::goodsType::GAME_GOLD, 0, 50)}))});
}

ACTION(11222) {
    requireEvent(game, request);
    // The side of the event isn't checked, so the id of an alliance event gives its lords ranked
    // one by one.
    reply["RankData"] = rankData(lordsOf(game, request["ActivityId"].asInt()), false);
}

ACTION(11224) {
    requireEvent(game, request);
    // Membership is checked first because membersOf looks up allies by the player's alliance id.
    require(!ownAllianceId(game).empty(), "请先加入联盟");
    reply["RankData"] = rankData(membersOf(game, request["ActivityId"].asInt()), false);
}

ACTION(11225) {
    requireEvent(game, request);
    reply["RankData"] = rankData(alliancesOf(game, request["ActivityId"].asInt()), true);
}

ACTION(11231) {
    Value history = Value::list();
    // Yesterday comes first, then the day before. With two competitions a day this makes four
    // lists of at most ten rows.
    for (int back = 1; back <= historyDays; ++back) {
        const Seconds start = dayStart(game) - back * day;
        for (const auto& schedule : schedules) {
            if (schedule.kind != competition) continue;
            const int id = eventId(start, schedule);
            // The rankings are computed anew from ids of past days. Points of an alliance are
            // therefore grouped by the membership at the time of asking.
            const auto ranked = schedule.side == alliance ? alliancesOf(game, id) : lordsOf(game, id);
            Value rows = Value::list();
            for (std::size_t i = 0; i < std::min<std::size_t>(10, ranked.size()); ++i) {
                rows.push({{"Name", ranked[i].name}, {"Point", ranked[i].points}});
            }
            history.push({{"Name", schedule.name}, {"Date", dateText(start).substr(0, 10)}, {"RankList", rows}});
        }
    }
    reply["HistoryRankList"] = history;
}

AFTER_EVERY_ACTION {
    if (reply["Stat"].asInt() != 0) return;
    const int id = request["actionId"].asInt();
    // A building raised to a level brings that level's power; recruits count by their tier.
    if ((id == 10105 || id == 10106 || id == 10120) && reply.get("NowLevel").asInt() > 0) {
        // Level 1 is a new building and counts as behaviour 101, while a higher level is an
        // upgrade and counts as 102.
        const int behaviour = reply.get("NowLevel").asInt() == 1 ? 101 : 102;
        // Points grow with the level reached: at a unit of 3, level 4 brings 3 * 4 * 10 = 120.
        score(game, unitPoints(behaviour, 0).asInt64() * reply.get("NowLevel").asInt() * 10);
    }
    if (id == 10303) {
        const Value& troop = tableRow("TcDisciple", {{"DiscipleType", request["DiscipleType"]}});
        // A troop row without AbilityLevel counts as tier 1. The clamp keeps the tier within the
        // twelve attributes that behaviours lists for 201.
        const int tier = std::clamp(troop["AbilityLevel"].asInt(1), 1, 12);
        score(game, unitPoints(201, tier).asInt64() * request["Count"].asInt());
    }
}
