/*
 * Asks the server for attacks, sweeps, star awards, purchases and reports, and brings the role's
 * data in line with each reply before calling back. An attack is applied in two parts: the dead
 * and the spent challenge at once, the awards, stars and wounded only when the march is settled on
 * arrival. A sweep has no march, so its awards are credited directly. Buying goes through an offer
 * and a confirmation, which check the cap and the daily limit before the purchase is sent.
 */
#include "game/trials/model/trialsRequests.h"

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/show.h"
#include "game/rules/formationText.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/vipMod.h"
#include "game/trials/model/events.h"
#include "game/trials/model/trialsMod.h"

namespace trialsMod {
namespace {

using netProtocol::Callback;
using trialsActions::PurchaseReply;

// Packs the decided outcome into the march, where settle finds it later. Positions and duration
// come from the client's settings, and a section without a design row only lacks its name.
TrialsFight marchTo(int chapter, int section, const AttackReply& reply) {
    const auto row = getTrialsSectionCfg(chapter, section);
    const Point from = getChapterPlayerPos(chapter);
    const Point to = getSectionPos(chapter, section);
    return {.TargetName = row ? row->TrainName : "",
            .ChapterId = chapter,
            .SectionId = section,
            .StartTime = serverClock::now(),
            .EndTime = serverClock::now() + getSectionAtkTime(chapter, section),
            .StartX = from.x,
            .StartY = from.y,
            .EndX = to.x,
            .EndY = to.y,
            .HurtStat = reply.Result.HurtStat,
            .AwardList = reply.Award,
            .Star = reply.Star,
            .Winner = reply.Result.result.winner,
            .BattleId = reply.BattleId};
}

// Without an active VIP the limit is 0, so confirmChallengePurchase refuses even the first
// purchase.
double dailyPurchaseLimit() {
    const auto vip = vipMod::getRoleVipCfg();
    return vip && vipMod::checkVipIsActivate() ? vip->privilege("BuyTrainTaskNum") : 0;
}

}  // namespace

void atkTrialsSection(int chapter, int section, const Formation& army, Callback<AttackReply> callback) {
    const trialsActions::AttackRequest params{.Chapter = chapter, .Section = section, .ArmyInfo = formationText(army)};
    trialsActions::attack.send(params, [=](const AttackReply& reply) {
        const auto& dead = reply.Result.dead_stat;
        // A reply may lack the player's side, which then counts as no dead.
        const TroopMap casualties = dead.contains("B") ? dead.at("B") : TroopMap{};
        logicMod::handleDiscipleReduce(casualties);
        saveLostInfo(reply.Result.HurtStat, casualties);
        addTrialsFight(marchTo(chapter, section, reply));
        // Spent as soon as the server accepts the attack; settle returns it after a defeat.
        useTrialsAtkNum();
        if (callback) callback(reply);
    });
}

void mopUpSection(int chapter, int section, Callback<AwardReply> callback) {
    trialsActions::sweep.send({.Chapter = chapter, .Section = section}, [callback](const AwardReply& reply) {
        goodsMod::awardAllGoods(reply.Award);
        useTrialsAtkNum();
        eventManager::dispatchEvent(events::trialsGetLostSkill);
        if (callback) callback(reply);
    });
}

void getChapterStarAward(int chapter, int index, Callback<AwardReply> callback, std::function<void()> refused) {
    trialsActions::claimStarAward.send(
        {.Chapter = chapter, .Index = index},
        [=](const AwardReply& reply) {
            goodsMod::awardAllGoods(reply.Award);
            // The index becomes the number of awards claimed, so it counts from 1: after index 1,
            // the next threshold looked up is StarCondition[1].
            runtime::data::TbTrainStatus[chapter].GetAward = index;
            if (callback) callback(reply);
        },
        [refused](const AwardReply& reply) {
            // The reason is shown before the caller's own handler runs.
            netProtocol::showRefusal(reply);
            if (refused) refused();
        });
}

// Settles the recovered challenges first, so that a count that has just filled up is not offered
// more. An owned item goes before a purchase, and the price is looked up only when there is none.
ChallengeOffer offerChallenge() {
    if (getTrialsAtkNum(true) >= getMaxAtkNum()) {
        show::message("当前挑战次数已满,不需要购买。");
        return {ChallengeOffer::Kind::full};
    }
    const auto item = logicMod::getItemInfo(enums::goodsType::VALUE_ITEM, challengeItemId);
    if (item && item->Count > 0) return {ChallengeOffer::Kind::useItem};
    // The price depends on how many were bought today; with no step found it is 0.
    const auto price = getSettingMod::getEnvLadderStep("AddTrainTimesCost", getTodayBuyAtkNumCount());
    return {ChallengeOffer::Kind::buy, price.value_or(0)};
}

void confirmChallengePurchase() {
    if (getTodayBuyAtkNumCount() < dailyPurchaseLimit()) return buyTrialsAtkNum();
    show::message("今日挑战次数购买已达上限。");
}

// Does not check the daily limit itself; confirmChallengePurchase does so before calling it.
// Values that the reply leaves out stay as they are.
void buyTrialsAtkNum() {
    trialsActions::buyChallenge.send({}, [](const PurchaseReply& reply) {
        auto& role = runtime::data::Role;
        role.GameGold = reply.GameGold.value_or(role.GameGold);
        role.CurrentTrain = reply.TrainTimes.value_or(role.CurrentTrain);
        role.LastBuyTrainTime = reply.LastBuyTrainTime.value_or(role.LastBuyTrainTime);
        role.BuyTrainCount = reply.BuyTrainCount.value_or(role.BuyTrainCount);
        show::message("成功购买1点挑战次数。");
    });
}

void askReportList(Callback<ReportsReply> callback) {
    trialsActions::reports.send({}, [callback](const ReportsReply& reply) {
        // Fetching the list is what marks the reports as read, even if the caller passes no
        // callback.
        setTrialsReportRead();
        saveTrialsReportList(reply.ReportList);
        if (callback) callback(reply);
    });
}

void askCleanReportList(std::function<void()> callback) {
    trialsActions::clearReports.send({}, [callback](const Reply&) {
        // Saves an empty list rather than none, so the reports still count as fetched.
        saveTrialsReportList({});
        if (callback) callback();
    });
}

}  // namespace trialsMod
