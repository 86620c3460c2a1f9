// The running march, and what it leaves: losses and reports.
#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/common/model/show.h"
#include "game/rules/rounding.h"
#include "game/rules/troopCounts.h"
#include "game/shop/model/goodsAwards.h"
#include "game/trials/model/events.h"
#include "game/trials/model/trialsMod.h"
#include "platform/timer.h"

namespace trialsMod {
namespace {

constexpr Millis battleTime = 2s;
/// Far more guards than any city holds: the defeat screen adds the wounded of every kind up.
constexpr std::int64_t mostLosses = 1'000'000'000'000;
constexpr auto playerSide = "B";

// What the running march and its aftermath share. The march is held from the attack's reply until
// settle, and reports stays empty until a list has been saved, which differs from a saved list
// without entries.
struct State {
    Row<TrialsFight> march;
    std::vector<TrialsLoss> losses;
    bool areLossesDue = false;
    std::optional<std::vector<TrialsReport>> reports;
    bool isReplaying = false;
};

State state;
// Exists for its initializer, which registers the reset. A battle timer still pending from the
// former role then finds its march gone and settles nothing.
[[maybe_unused]] const bool stateResets = runtime::onRoleChange([] { state = {}; });

// Stores the status before the event, so that listeners read the new one.
void setReportStatus(int status) {
    runtime::data::Role.HaveTrainReport = status;
    eventManager::dispatchEvent(events::trialsUpdateReport);
}

// Must run after the new star is stored, since starNum is read from the progress. A first win of
// section 14 in chapter 3 gives nextSection 1, nextChapter 4 and lockNext 4; winning it again
// leaves lockNext out.
events::TrialsFightResult resultOf(const TrialsFight& march, bool wasWonBefore) {
    events::TrialsFightResult result{.chapterId = march.ChapterId,
                                     .sectionId = march.SectionId,
                                     .starNum = getTrialsStar(march.ChapterId, march.SectionId),
                                     .winner = march.Winner,
                                     .awardList = march.AwardList};
    // A lost fight ends here only if the section was never won; an earlier win still supplies the
    // next section.
    if (!result.starNum) return result;
    const bool endsChapter = march.SectionId == sectionsPerChapter;
    result.nextSection = endsChapter ? 1 : logicMod::plusOne(march.SectionId);
    result.nextChapter = endsChapter ? logicMod::plusOne(march.ChapterId) : march.ChapterId;
    if (endsChapter && !wasWonBefore && march.ChapterId < chapterCount) result.lockNext = result.nextChapter;
    return result;
}

// Applies the outcome that the server decided when the attack was sent. The callback runs after
// the march is removed and before the finish event goes out.
void settle(const TrialsFight& march, const std::function<void()>& callback) {
    if (march.AwardList) {
        goodsMod::awardAllGoods(*march.AwardList);
        eventManager::dispatchEvent(events::trialsGetLostSkill);
    }
    // Has to be read before the star is stored, or each win would look like a repeated one and no
    // chapter would be announced as opened.
    const bool wasWonBefore = getTrialsStar(march.ChapterId, march.SectionId).has_value();
    if (march.Winner == playerSide) {
        setTrialsSectionStar(march.ChapterId, march.SectionId, march.Star);
    } else {
        setShowLostFlag(true);
        // Gives back the challenge that atkTrialsSection spent, so a defeat costs none.
        addTrialsAtkNum(1);
    }
    logicMod::handleDiscipleHurt(march.HurtStat);

    // With the march gone, a second timer started for it only calls back. The row is still read
    // below, through the handle that the timer holds.
    removeTrialsFight();
    // A list fetched earlier no longer counts as fetched once another battle is over.
    state.reports.reset();
    setTrialsReportUnread();
    show::badges();
    show::refreshCity();
    if (callback) callback();
    eventManager::dispatchEvent(events::trialsFightFinish, resultOf(march, wasWonBefore));
}

}  // namespace

void addTrialsFight(TrialsFight march) {
    if (!state.march) state.march = makeRow(std::move(march));
}

Row<TrialsFight> getTrialsFight() {
    return state.march;
}

void removeTrialsFight() {
    state.march.reset();
}

// Without a march the callback runs at once, with no event and no delay. Otherwise the timer keeps
// its own handle to the march, to tell later whether that one is still held.
void handleAfterTrialsFightArrive(std::function<void()> callback) {
    const auto march = state.march;
    if (!march) {
        if (callback) callback();
        return;
    }
    eventManager::dispatchEvent(events::trialsCityBattle,
                                {.chapterId = march->ChapterId, .sectionId = march->SectionId, .setType = "play"});
    timer::after(noOwner, battleTime, [march, callback] {
        // A HUD that was rebuilt in the meantime asks again, but the outcome counts once.
        if (state.march == march) return settle(*march, callback);
        if (callback) callback();
    });
}

void saveLostInfo(const TroopMap& wounded, const TroopMap& casualties) {
    // The losses of an earlier march must not mix with these.
    state.losses.clear();
    const auto held = [](std::int64_t count) { return std::clamp<std::int64_t>(count, 0, mostLosses); };
    for (const auto& [type, dead] : casualties) {
        const auto hurt = wounded.contains(type) ? wounded.at(type) : 0;
        if (dead != 0 && hurt != 0)
            state.losses.push_back({.Type = type, .DeadNum = held(dead), .HurtNum = held(hurt)});
    }
}

// Refers to the live list, which the next saveLostInfo or cleanShowLostInfo empties; copy it to
// keep it longer.
const std::vector<TrialsLoss>& getLostInfo() {
    return state.losses;
}

bool getShowLostFlag() {
    return state.areLossesDue;
}

void setShowLostFlag(bool isDue) {
    state.areLossesDue = isDue;
}

void cleanShowLostInfo() {
    state.losses.clear();
    state.areLossesDue = false;
}

const std::optional<std::vector<TrialsReport>>& getTrialsReportList() {
    return state.reports;
}

void saveTrialsReportList(std::vector<TrialsReport> reports) {
    state.reports = std::move(reports);
}

int getTrialsReportReadStatus() {
    return runtime::data::Role.HaveTrainReport;
}

void setTrialsReportUnread() {
    setReportStatus(1);
}

void setTrialsReportRead() {
    setReportStatus(0);
}

bool checkReportInFight(const TrialsReport& report) {
    return state.march && state.march->BattleId == report.BattleHistoryId;
}

void setPlayBattleFlag(bool isReplaying) {
    state.isReplaying = isReplaying;
}

bool checkIsPlayBattle() {
    return state.isReplaying;
}

// The march and its losses stay, because an outcome still to come is settled only while its march
// is held.
void cleanTrials() {
    state.reports.reset();
    state.isReplaying = false;
}

}  // namespace trialsMod
