// The trials campaign: attacks decided at once, sweeps, challenges, chapter awards and reports.
#include <algorithm>

#include "standin/actions.h"
#include "standin/lord.h"
#include "standin/troops.h"

using namespace standin;

namespace {

/// Of the casualties, this share reaches the hospital; the rest are cured on the spot.
constexpr int trialsWoundedPercent = 50;
constexpr int fullStars = 3;
// Length of the "YYYY-MM-DD" part of a date text.
constexpr std::size_t dateLength = 10;

/// Takes the casualties from the guards at home, and returns those of them that reach the hospital.
Value takeTrialsLosses(Game& game, const Value& losses) {
    Value wounded = Value::map();
    for (const auto& [type, lost] : losses.fields()) {
        Value& guards = requireRow(game.data["TbDiscipleData"], {{"DiscipleType", type}});
        // Integer division rounds down: of 5 lost, 5 * 50 / 100 = 2 are wounded, and a single loss
        // gives 0. The guards' `Count` and `Total` still fall by the full 5.
        wounded[type] = lost.asInt64() * trialsWoundedPercent / 100;
        add(guards["Count"], -lost.asNumber());
        add(guards["Total"], -lost.asNumber());
        add(guards["RepairCount"], wounded[type].asNumber());
    }
    return wounded;
}

int starsFor(double survivingShare) {
    // The bounds are inclusive: 90 survivors of 100 give 3 stars, 60 give 2, and anything less
    // gives 1. There is no 0 here because only a won fight is rated.
    return survivingShare >= 0.9 ? 3 : survivingShare >= 0.6 ? 2 : 1;
}

// No timer adds challenges. They are worked out from the time of the last use whenever someone
// needs the count, so call this before reading `CurrentTrain`.
void regainChallenges(Game& game) {
    const Seconds step = env("TrainChallengeAddTime").asInt();
    // `secondsUntil` is negative for a past moment, so the negation gives the seconds elapsed.
    const Seconds since = -game.secondsUntil(game.role("LastUseTrainTime"));
    const Seconds missing = env("MaxTrainChallengeTimes").asInt() - game.role("CurrentTrain").asInt();
    if (missing <= 0) return;
    // The `- 1` means a step counts only once it is fully past: with a step of 600, 600 seconds
    // regain nothing and 601 regain one. The result is held between 0 and what is missing.
    const Seconds regained = std::max<Seconds>(0, std::min(missing, (since - 1) / step));
    add(game.role("CurrentTrain"), regained);
    // Moves the clock on by whole steps only, so the part of a step already waited is kept. With a
    // step of 600, 1500 seconds elapsed and 3 missing, 2 are regained and the clock then stands
    // 300 seconds ago.
    if (regained > 0) game.role("LastUseTrainTime") = game.timeIn(-since + regained * step);
}

/// As the client counts it: at the cap, a use starts the next step.
void useChallenge(Game& game) {
    regainChallenges(game);
    Value& count = game.role("CurrentTrain");
    require(count.asInt() > 0, "挑战次数不足");
    // Below the cap a step is already running and must go on, so the clock is restarted only when
    // leaving the cap.
    if (count.asInt() == env("MaxTrainChallengeTimes").asInt()) game.role("LastUseTrainTime") = game.timeIn();
    add(count, -1);
}

const Value& sectionRow(const Value& request) {
    return tableRow("TcTrainSection", {{"ChapterId", request["Chapter"]}, {"SectionId", request["Section"]}});
}

// A chapter's map holds the best stars under each section's number and, beside them, `GetAward`,
// the index of the last star award claimed. Code that walks the map must tell the two apart. The
// reference points into the save, so writing through it changes the progress.
Value& chapterProgress(Game& game, const Value& chapter) {
    Value& progress = game.data["TbTrainStatus"][chapter.asText()];
    setDefault(progress, Value::map());
    return progress;
}

/// One drop of each award group.
Value drops(const Value& section) {
    Value picked = Value::list();
    for (const Value& group : section["AwardList"].items()) {
        // The first entry of a group is taken without any draw, so the same section gives the same
        // award each time. Empty groups are passed over.
        if (group.size() > 0) picked.push(group.at(0));
    }
    return picked;
}

// A text shorter than a date comes back whole: "None" stays "None" and equals no day, which makes
// the first purchase count as one on a new day.
std::string dayOf(const Value& date) {
    return date.asText().substr(0, dateLength);
}

}  // namespace

ON_LOAD {
    setDefault(game.data["TbTrainStatus"], Value::map());
    setDefault(game.hidden["TrialsReports"], Value::list());
    setDefault(game.role("Essence"), 0);
    setDefault(game.role("HaveTrainReport"), 0);
    setDefault(game.role("CurrentTrain"), env("MaxTrainChallengeTimes"));
    setDefault(game.role("LastUseTrainTime"), game.timeIn());
    setDefault(game.role("BuyTrainCount"), 0);
    setDefault(game.role("LastBuyTrainTime"), "None");
    for (const int job : {1, 2, 3, 4}) {
        Value& skills = ensureRow(game.data["TbLostSkill"], {{"JobId", job}});
        setDefault(skills["Rank"], 0);
        setDefault(skills["Slot"], Value::list({0, 0, 0, 0, 0, 0}));
        setDefault(skills["Attribute"], Value::list({0, 0, 0, 0}));
        setDefault(skills["Power"], 0);
    }
}

// A section, decided at once. The client shows the march and applies the outcome on its arrival.
ACTION(10951) {
    const Value& section = sectionRow(request);
    regainChallenges(game);
    // Checked before the fight, although the challenge is used up only on a victory further down;
    // a defeat leaves the count as it is.
    require(game.role("CurrentTrain").asInt() > 0, "挑战次数不足");
    const Fighter lord = attackerOf(game, request["ArmyInfo"]);
    const auto outcome = fight(game, lord,
                               {.armys = slotsOf(section["DiscipleType"], section["DiscipleNum"]),
                                .name = section["TrainName"].asText(),
                                .level = section["ChapterId"].asInt(),
                                .rank = section["Rank"]});
    reply["BattleId"] = outcome.historyId;
    // In this result the player is side B and the section side A. Building it also takes the
    // losses from the guards, whether the fight is won or lost.
    reply["Result"] = {{"HurtStat", takeTrialsLosses(game, outcome.attacker.losses)},
                       {"dead_stat", {{"A", outcome.defender.losses}, {"B", outcome.attacker.losses}}},
                       {"result", {{"winner", outcome.attackerWon ? "B" : "A"}}}};
    // The report begins as that of a defeat, with no stars and no award; a victory fills them in
    // below. Here `ADeadNum` counts the player's dead and `DDeadNum` the section's, unlike the A
    // and B of the reply.
    Value report{{"Winner", outcome.attackerWon ? "B" : "A"},
                 {"LevelName", section["TrainName"]},
                 {"BattleTime", game.timeIn()},
                 {"Star", 0},
                 {"ADeadNum", headCount(lord.armys) - headCount(outcome.attacker.survivors)},
                 {"DDeadNum", headCount(slotsOf(section["DiscipleType"], section["DiscipleNum"])) -
                                  headCount(outcome.defender.survivors)},
                 {"Award", Value::list()},
                 {"BattleHistoryId", outcome.historyId}};
    game.role("HaveTrainReport") = 1;
    if (outcome.attackerWon) {
        useChallenge(game);
        // The factor 1.0 keeps this from being an integer division, which would give 0 for any
        // loss at all.
        reply["Star"] = starsFor(1.0 * headCount(outcome.attacker.survivors) / headCount(lord.armys));
        Value& best = chapterProgress(game, request["Chapter"])[request["Section"].asText()];
        // A worse repeat does not lower the stars already earned.
        best = std::max(best.asInt(), reply["Star"].asInt());
        reply["Award"] = grantAll(game, drops(section));
        report["Star"] = reply["Star"];
        report["Award"] = reply["Award"];
    }
    // Inserted at the front, so the newest report comes first.
    game.hidden["TrialsReports"].editItems().insert(game.hidden["TrialsReports"].editItems().begin(), report);
}

ACTION(10952) {
    const Value& section = sectionRow(request);
    const Value& progress = chapterProgress(game, request["Chapter"]);
    // The stars are checked before the challenge is spent. A sweep fights no battle, so it costs
    // no guards and writes no report, yet grants the same drops as a victory.
    require(progress[request["Section"].asText()].asInt() == fullStars, "三星关卡才可扫荡");
    useChallenge(game);
    reply["Award"] = grantAll(game, drops(section));
}

ACTION(10953) {
    // Regaining first matters: challenges that have come back by now may fill the count, and then
    // there is nothing to buy.
    regainChallenges(game);
    require(game.role("CurrentTrain").asInt() < env("MaxTrainChallengeTimes").asInt(), "当前挑战次数已满,不需要购买。");
    const bool isNewDay = dayOf(game.role("LastBuyTrainTime")) != dayOf(game.timeIn());
    const int bought = isNewDay ? 0 : game.role("BuyTrainCount").asInt();
    const Value* vip = findRow(table("TcVip"), {{"VipLv", game.role("VipLv")}});
    // Without an active VIP, or without a row for its level, the limit is 0 and the purchase is
    // refused.
    const int limit = vip && isVipActive(game) ? vip->get("BuyTrainTaskNum").asInt() : 0;
    require(bought < limit, "今日挑战次数购买已达上限。");
    const Value& prices = env("AddTrainTimesCost");
    const auto count = static_cast<int>(prices.size());
    // The price rises along the list and stays at its last entry: with three prices, the fifth
    // purchase of a day (`bought` 4) reads index 2. An empty list makes it free.
    const std::int64_t price = count == 0 ? 0 : prices.at(std::min(bought, count - 1)).asInt64();
    reply["GameGold"] = chargeIngots(game, price);
    add(game.role("CurrentTrain"), 1);
    // Written from `bought` rather than added to the stored count, so that the first purchase of a
    // new day stores 1.
    game.role("BuyTrainCount") = bought + 1;
    game.role("LastBuyTrainTime") = game.timeIn();
    reply["TrainTimes"] = game.role("CurrentTrain");
    reply["BuyTrainCount"] = game.role("BuyTrainCount");
    reply["LastBuyTrainTime"] = game.role("LastBuyTrainTime");
}

ACTION(10954) {
    const Value& chapter = tableRow("TcTrainChapter", {{"Id", request["Chapter"]}});
    Value& progress = chapterProgress(game, request["Chapter"]);
    const int index = request["Index"].asInt();
    require(index == above(progress["GetAward"].asInt()) && index <= static_cast<int>(chapter["StarCondition"].size()),
            "奖励已领取");
    int stars = 0;
    for (const auto& [key, value] : progress.fields()) {
        // `GetAward` lies in the same map as the stars and must not be summed with them.
        if (key != "GetAward") stars += std::max(0, value.asInt());
    }
    // Indexes from the client start at 1, the lists at 0: award 2 reads element 1 of both the
    // conditions and the awards.
    require(stars >= chapter["StarCondition"].at(static_cast<std::size_t>(index - 1)).asInt(), "星数不足");
    progress["GetAward"] = index;
    reply["Award"] = grantAll(game, chapter["StarAwardList"].at(static_cast<std::size_t>(index - 1)));
}

ACTION(10955) {
    // Fetching the reports clears the flag but keeps the list; only the next action empties it.
    game.role("HaveTrainReport") = 0;
    reply["ReportList"] = game.hidden["TrialsReports"];
}

ACTION(10956) {
    game.hidden["TrialsReports"] = Value::list();
}
