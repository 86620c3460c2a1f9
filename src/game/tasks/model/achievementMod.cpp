/*
 * Moves achievement progress along from server replies and pushes, flags stages that can be
 * claimed, and claims them. `init` goes through the login's records; afterwards `activate` applies
 * the matching rules and passes the earlier count to `judge`. `submit` claims a stage and judges
 * again once the chest is closed. The records live in `TbAchievement`, while what this device has
 * announced is kept apart in the local config.
 */
#include "game/tasks/model/achievementMod.h"

#include <algorithm>
#include <set>

#include "core/runtime/runtime.h"
#include "core/storage/gLocalConfig.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/shop/model/goodsAwards.h"
#include "game/tasks/model/achievementRules.h"
#include "game/tasks/model/actions.h"

namespace achievementMod {
namespace {

using getSetting::TcAchievement;
using runtime::data::TbAchievement;

/// By type, the position of the stage that this device last announced to the role.
std::map<std::string, AnnouncedStage>& announcedStages() {
    return gLocalConfig::data.achievement[runtime::data::Role.ServiceId];
}

// Claimable means beyond the last claimed stage and within the count: with `GetAward` 2 and a
// count of 50, stage 3 with threshold 50 qualifies, but stage 4 with threshold 60 does not.
bool awaitsClaim(const AchievementRow& stage) {
    const auto found = TbAchievement.find(stage.Type);
    if (found == TbAchievement.end()) return false;
    return stage.Member > found->second.GetAward && stage.Condition.Num <= found->second.Schedule.Num;
}

}  // namespace

void init() {
    celebrate::dropAchievements();
    const auto announced = announcedStages();
    gLocalConfig::save();

    // A kind that the login brought no record of starts from nothing, and is judged from the next login on.
    std::set<int> started;
    int position = 0;
    for (const auto& stage : TcAchievement) {
        // Counted before any `continue`, so that it stays the row's position for `getStageAt`.
        ++position;
        if (!TbAchievement.contains(stage.Type)) {
            achievementModel::initAchievementProgress(stage.Type);
            started.insert(stage.Type);
        }
        if (started.contains(stage.Type) || !awaitsClaim(stage)) continue;
        achievementModel::achievementAchieve(stage.Type);
        const auto shown = announced.find(std::to_string(stage.Type));
        // Several reached stages of one type can each be announced, as long as they lie past the
        // stored position.
        if (shown == announced.end() || shown->second.Sid < position) celebrate::achievement(position);
    }
}

void activate(const taskMod::HookContext& context) {
    for (const Rule& rule : rulesFor(context.nType)) {
        // The record check also keeps `TbAchievement[rule.type]` below from creating an entry.
        if (std::ranges::count(rule.ids, context.actionId) == 0 || !TbAchievement.contains(rule.type)) continue;
        const auto progress = rule.measure(context);
        if (!progress) continue;
        // Read before the update, or `judge` could not tell which thresholds were just crossed.
        const auto previous = TbAchievement[rule.type].Schedule.Num;
        achievementModel::updateAchievementProgress(*progress, rule.type);
        judge(rule.type, previous, true);
    }
}

void judge(int type, std::int64_t previous, bool showBanner) {
    int position = 0;
    for (const auto& stage : TcAchievement) {
        ++position;
        // If the count goes from 8 to 12, a threshold of 10 qualifies; 5 was passed earlier and 15
        // is not reached.
        if (stage.Type != type || stage.Condition.Num <= previous || !awaitsClaim(stage)) continue;
        achievementModel::achievementAchieve(type);
        if (showBanner) celebrate::achievement(position);
        return;
    }
}

void submit(int type, int member, std::function<void()> done) {
    const auto afterChest = [=] {
        // The claim cleared the flag, so judging from 0 sets it again if a further stage with a
        // positive threshold was already reached. No banner is shown for it.
        judge(type, 0, false);
        if (done) done();
    };
    tasksActions::claimAchievement.send({.AchType = type, .AchMember = member},
                                        [=](const tasksActions::AchievementClaimReply& reply) {
                                            // Must precede `afterChest`, or `judge` would find the
                                            // stage just claimed again.
                                            achievementModel::getTbAchievementAward(type, member);
                                            Awards awards = reply.Award;
                                            show::chest(awards, afterChest);
                                            goodsMod::awardAllGoods(awards);
                                        });
}

const std::map<int, StageCount>& getAchievementNum() {
    static std::map<int, StageCount> counts;
    // An empty result is not final: the count is tried again on the next call.
    if (!counts.empty()) return counts;
    for (const auto& stage : TcAchievement) {
        ++counts[stage.Type].stages;
        // Each row overwrites this, which leaves the id of the type's last row.
        counts[stage.Type].lastId = stage.Id;
    }
    return counts;
}

Ref<const AchievementRow> getStageAt(int position) {
    return position >= 1 && position <= TcAchievement.size() ? &TcAchievement.rows()[position - 1] : nullptr;
}

void markAnnounced(int position) {
    const auto stage = getStageAt(position);
    if (!stage) return;
    announcedStages()[std::to_string(stage->Type)].Sid = position;
    gLocalConfig::save();
}

}  // namespace achievementMod
