/*
 * Maps server replies and pushes to progress on achievement types. Each rule joins a type and some
 * action ids to a measuring function, which returns an amount to add, a level to set, or nothing
 * when the message does not count. `achievementMod::activate` picks a list through `rulesFor` and
 * runs each rule whose ids include the action. The functions only read the message and the role's
 * data; the caller changes the records.
 */
#include "game/tasks/model/achievementRules.h"

#include "core/runtime/runtime.h"
#include "game/account/model/loginActions.h"
#include "game/activities/model/actions.h"
#include "game/alliance/model/actions.h"
#include "game/city/model/actions.h"
#include "game/city/model/buildingOutput.h"
#include "game/role/model/actions.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/services/model/actions.h"
#include "game/shop/model/actions.h"
#include "game/tasks/model/replyOutcome.h"
#include "game/world/model/actions.h"

namespace achievementMod {
namespace {

using namespace replyOutcome;
using achievementModel::Progress;
using taskMod::HookContext;
using Result = std::optional<Progress>;

/// Places in a list of the five resources.
enum Resource { iron = 2, wood = 3, food = 4, mithril = 5 };

// These ids are compared inside functions that serve several actions whose messages differ.
constexpr int upgradeByItemAction = cityActions::speedUp.id;
constexpr int enemyArrivalAction = worldActions::hostileArrival.id;
constexpr int helpOneAction = allianceActions::helpOne.id;

Result addIf(bool applies, const Value& amount = 1) {
    // A zero amount yields nothing, so the caller skips both the update and the judging.
    if (!applies || !amount.toNumber()) return {};
    return Progress{Progress::Kind::add, amount.asInt64()};
}

// Unlike `addIf`, this reports an absolute value; the record keeps the highest one as `Num`.
Result setIf(bool applies, std::int64_t level) {
    if (!applies) return {};
    return Progress{Progress::Kind::set, level};
}

Result always(const HookContext&) {
    return addIf(true);
}

Result accepted(const HookContext& context) {
    return addIf(isAccepted(context));
}

Result loginStreak(const HookContext& context) {
    const int days = runtime::data::SequenceLoginDay;
    // `days` is the whole streak, not a step, so it is set: a broken streak lowers `NowNum` but
    // not `Num`.
    return setIf(isAccepted(context) && days > 0, days);
}

Result dayPlayed(const HookContext& context) {
    // Several logins on one day count once, as long as `TodayFirstLogin` is 1 for the first alone.
    return addIf(isAccepted(context) && runtime::data::TodayFirstLogin == 1);
}

Result mainHallLevel(const HookContext& context) {
    // The speed-up request names the building's place "Pos", the other requests "Position".
    const int position = context.postData[context.actionId == upgradeByItemAction ? "Pos" : "Position"].asInt();
    // A reply without `NowLevel` reads as 1, which the next line rejects.
    const int level = context.responseData["NowLevel"].asInt(1);
    return setIf(isAccepted(context) && position == buildingPos::mainHall && level != 1, level);
}

Result recharged(const HookContext& context) {
    return addIf(isAccepted(context), context.responseData["Amount"]);
}

template <Resource resource>
Result output(const HookContext& context) {
    using enums::goodsType;
    // Requests that use no item carry no `ItemType`; they leave this empty and pass the check
    // below.
    const auto item = record::read<std::optional<goodsType>>(context.postData["ItemType"]);
    const Value& buffs = context.responseData["BuffCache"];
    // Output is measured again only if it may have moved: an item of another type rules that out,
    // and so does a `BuffCache` that is present but empty.
    const bool canHaveChanged = (!item || item == goodsType::VALUE_ITEM || item == goodsType::VIP_ITEM) &&
                                (buffs.isAbsent() || buffs.size() > 0);
    if (!isAccepted(context) || !canHaveChanged) return {};
    // Reports the current total rather than the gain, so repeated replies do not count the same
    // output twice.
    return Progress{Progress::Kind::set, nth(buildingMod::getAllResourceOutput(), resource)};
}

Result cultistSlain(const HookContext& context) {
    return addIf(statusOf(context) == monsterSlain && context.responseData["IsDynNpc"].toNumber() == 0);
}

template <Resource resource>
Result gathered(const HookContext& context) {
    // `Resource` counts places from 1 and the list from 0, so `wood`, 3, reads index 2.
    return addIf(statusOf(context) == broughtHome, context.responseData["FightResNumList"].at(resource - 1));
}

/// Counted on every answer, whatever its `Stat`.
Result helped(const HookContext& context) {
    if (context.actionId == helpOneAction) return addIf(true);
    const Value& masters = context.responseData["MasterId"];
    // Helping everyone counts one for each master listed; an empty list or a value that is no list
    // counts nothing.
    return addIf(masters.isList(), static_cast<std::int64_t>(masters.size()));
}

Result contributed(const HookContext& context) {
    // Takes the first DONATE award and stops there; a reply without one leaves the progress alone.
    for (const auto& award : record::read<Awards>(context.responseData["AwardList"])) {
        if (award.Type == enums::goodsType::DONATE) return addIf(isAccepted(context), award.Count);
    }
    return {};
}

Result defenceWon(const HookContext& context) {
    return addIf(isAccepted(context) && context.responseData["BattleShortReport"]["IsWinner"].toNumber() == 1);
}

Result cityBattleLost(const HookContext& context) {
    const Value& report = context.responseData["BattleShortReport"];
    // When an enemy arrives the role defends, so a lost battle shows as an accepted reply whose
    // report has no win.
    if (context.actionId == enemyArrivalAction) return addIf(isAccepted(context) && report["IsWinner"].toNumber() == 0);
    // On the role's own march the defeat shows in the status instead, and only `TargetType` 0
    // counts.
    return addIf(statusOf(context) == defeated && report["TargetType"].toNumber() == 0);
}

/// The push names the band that was reached: 100, 10 or 1.
Result inTopTen(const HookContext& context) {
    constexpr int widestBand = 100;
    // A push without a rank falls back to the widest band and so does not count.
    return addIf(context.responseData["Rank"].asInt(widestBand) != widestBand);
}

Result cameFirst(const HookContext& context) {
    return addIf(context.responseData["Rank"].asInt() == 1);
}

const std::vector<int> logins{loginActions::login.id, loginActions::boundLogin.id, loginActions::createRole.id};
// Actions that may change resource output; the four output rules below share this list.
const std::vector<int> outputChanges{roleActions::learnTalent.id,
                                     cityActions::finishWithIngots.id,
                                     cityActions::checkUpgrade.id,
                                     cityActions::speedUp.id,
                                     servicesActions::finishStudyWithIngots.id,
                                     servicesActions::checkStudy.id,
                                     servicesActions::speedUpStudy.id,
                                     shopActions::useItem.id,
                                     shopActions::buyAndUseItem.id};

// One reply can advance several types: `homecoming` feeds the four `gathered` rules, each reading
// its own resource. `activate` looks up the record by the first number, so that must match the
// table's type.
const std::vector<Rule> requestRules{
    {1, logins, loginStreak},
    {2, logins, dayPlayed},
    {3, {cityActions::finishWithIngots.id, cityActions::checkUpgrade.id, cityActions::speedUp.id}, mainHallLevel},
    {4, {shopActions::verifyOrder.id}, recharged},
    {6, outputChanges, output<wood>},
    {7, outputChanges, output<food>},
    {8, {worldActions::explore.id}, accepted},  // fog explored
    {9, {worldActions::arrival.id}, cultistSlain},
    {10, {worldActions::homecoming.id}, gathered<wood>},
    {11, {worldActions::homecoming.id}, gathered<food>},
    {12, {allianceActions::helpOne.id, allianceActions::helpAll.id}, helped},
    {13, {allianceActions::donate.id}, accepted},
    {14, {allianceActions::mysteryAttack.id}, accepted},
    {15, {allianceActions::donate.id}, contributed},
    {16, {allianceActions::marketBuy.id}, accepted},
    {17, {worldActions::spyArrival.id}, accepted},  // spying
    {18, {worldActions::arrival.id}, accepted},     // sieges won
    {19, {worldActions::hostileArrival.id}, defenceWon},
    {20, {worldActions::arrival.id, worldActions::hostileArrival.id}, cityBattleLost},
    {22, outputChanges, output<iron>},
    {23, outputChanges, output<mithril>},
    {24, {worldActions::homecoming.id}, gathered<iron>},
    {25, {worldActions::homecoming.id}, gathered<mithril>},
};

// One rank push is tested by three rules: rank 1 advances 27, 28 and 29, rank 10 advances 27 and
// 28, and rank 100 only 27.
const std::vector<Rule> pushRules{
    {26, {activitiesActions::competeGoalReached.id}, always},
    {27, {activitiesActions::competeRankReached.id}, always},  // among the first hundred
    {28, {activitiesActions::competeRankReached.id}, inTopTen},
    {29, {activitiesActions::competeRankReached.id}, cameFirst},
};

}  // namespace

const std::vector<Rule>& rulesFor(taskMod::Source source) {
    // Any source other than `reply` gets the push rules.
    return source == taskMod::Source::reply ? requestRules : pushRules;
}

}  // namespace achievementMod
