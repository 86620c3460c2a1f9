/*
 * Checks whether an active skill may be used, asks the server to use it and plays out the reply.
 * useActivateSkill finds the skill, refusalOf may stop it with a message, and applyUse then
 * updates the skill, the role, the marches and the guards from whichever fields the reply carries.
 * Much of the order in applyUse and its helpers matters, because old values are read before they
 * are overwritten.
 */
#include "game/role/model/skillUse.h"

#include "core/enums/world.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/mapScenes.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/role/model/actions.h"
#include "game/role/model/roleOnMap.h"
#include "game/role/sceneNames.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace activateSkillMod {
namespace {

using roleActions::ReturningMarch;
using roleActions::SkillUseReply;

using runtime::data::Role;

/// Empty when nothing stands in the way.
std::string refusalOf(const ActiveSkill& skill, const std::string& effect) {
    // The first reason that applies is the one shown. What the effect itself needs comes before
    // the skill's own state, so a move to the office with marches out names the marches even while
    // the skill is cooling.
    const bool hasMarches = !runtime::data::TbFightRecord.empty();
    if (effect == skillEffect::moveToOffice && hasMarches) return "当前有队列出战,无法搬迁。";
    if (effect == skillEffect::urgentReturn && !hasMarches) return "当前没有出战队列。";
    if (effect == skillEffect::instantCure && logicMod::getRepairCountExceptQueue() <= 0)
        return "当前没有需要治疗的侍卫。";
    if (skill.isActive()) return "该技能已激活";
    if (skill.isCooling()) return "该技能正在冷却中";
    if (skill.Available == 0) return "尚未拥有该技能";
    return {};
}

void moveCity(int x, int y) {
    // The map is told first, because it needs the old tile, which the next two lines overwrite.
    roleOnMap::moveCity(Role.X, Role.Y, x, y);
    Role.X = x;
    Role.Y = y;
    show::goToTile(x, y, false, {});
}

void showResources(const ResVector& amounts, bool isHarvest) {
    using enum enums::goodsType;
    // Resource types count from 1, so type 1 is the first entry here and in `amounts`. The order
    // of this array must follow the type numbers. The order on screen comes from displayOrder.
    constexpr std::array goods{CRYSTAL, IRON, WOOD, FOOD, MITHRIL};
    Awards awards;
    for (const int type : resourceType::displayOrder) {
        if (amounts.at(type - 1) != 0) awards.push_back({.Type = goods.at(type - 1), .Count = amounts.at(type - 1)});
    }
    show::gains(awards);
    if (isHarvest) return celebrate::harvestAll();
    // A harvest has its own celebration at once. Other gains wait 600 ms, and the timer keeps its
    // own copy of the amounts because this function has returned by then.
    timer::after(globalGroup(), 600ms, [amounts] { celebrate::resources(amounts); });
}

void turnMarchesHome(const std::vector<ReturningMarch>& returning) {
    for (const auto& change : returning) {
        const auto march = logicMod::getFightRecordData(change.Id);
        // A march that is not in the local records is passed over, and the rest are still turned
        // home.
        if (!march) continue;
        // This must look at the old status, since the new one is written below. Only a march that
        // was gathering has a tile to leave.
        if (march->Status == enums::fightStatus::COLLECT) roleOnMap::leaveGathering(march->TargetX, march->TargetY);
        march->StartTime = change.StartTime;
        march->EndTime = change.EndTime;
        march->Status = change.Status;
        march->askNum = 0;
    }
    // One redraw serves all the marches together.
    roleOnMap::redraw();
}

void cureGuards(const TroopMap& troops) {
    std::map<int, std::int64_t> healed;
    for (const auto& [type, number] : troops) {
        const auto guards = logicMod::getDiscipleInfo(type);
        // Types without a record and numbers of 0 or below are skipped, so they are not celebrated
        // either.
        if (!guards || number <= 0) continue;
        logicMod::addDisciple(type, number);
        // The wounded never fall below 0: 8 wounded with 5 cured leave 3, and 5 with 8 cured leave
        // 0.
        guards->RepairCount = std::max(guards->RepairCount, number) - number;
        healed[type] = number;
    }
    celebrate::cured(healed);
    show::refreshCity();
}

void applyUse(ActiveSkill& skill, const std::string& effect, const SkillUseReply& reply) {
    // `skill` refers to the record that useActivateSkill looked up, so the new end times are in
    // place before anything is shown.
    skill.BuffEndTime = reply.BuffEndTime;
    skill.CoolingEndTime = reply.CoolingEndTime;
    if (reply.Bill) runtime::data::TbAllianceMember.Bill = *reply.Bill;
    // The city moves only if the reply has both coordinates.
    if (reply.X && reply.Y) moveCity(*reply.X, *reply.Y);
    if (reply.AddResource) showResources(*reply.AddResource, effect == skillEffect::getOutputNow);
    if (reply.ReturnList) turnMarchesHome(*reply.ReturnList);

    // The change of scene is asked for before the celebrations that belong to these two effects.
    gotoStatusScene(effect);
    if (effect == skillEffect::improveBuild) celebrate::improvedBuilding();
    if (effect == skillEffect::nearbyMove) celebrate::movedNearby();

    if (reply.CureQueue) cureGuards(*reply.CureQueue);
    for (const auto& [type, number] : reply.AddDisciple) {
        logicMod::addDisciple(type, number);
        celebrate::reinforced(type, number);
    }
    // Only temporary skills use up a count: 3 becomes 2, and 0 stays 0.
    if (skill.isTemporary()) skill.UseTime = std::max(skill.UseTime, 1) - 1;

    // The general message appears only when nothing above has shown a result of its own. Returning
    // marches do not count as such, so they get their own wording below.
    const bool hasOwnEffect = reply.AddResource || reply.CureQueue || !reply.AddDisciple.empty() ||
                              effect == skillEffect::improveBuild || effect == skillEffect::nearbyMove;
    if (!hasOwnEffect) show::message(reply.ReturnList ? "所有部队开始返回主城" : "使用成功");
}

}  // namespace

// `done` runs after the reply has been applied. When the use is refused here, it does not run at
// all.
void useActivateSkill(enums::activeSkillType type, int talentId, std::function<void()> done) {
    const auto skill = getSkillInfo(type, talentId);
    const auto row = getSkillCfg(type, talentId);
    if (!skill || !row) return show::message("尚未拥有该技能");

    const std::string effect = row->EffectProp;
    // The curse sends no request from here and skips the checks of refusalOf. `done` runs before
    // the list opens.
    if (effect == skillEffect::curse) {
        if (done) done();
        return roleScenes::curseSkill.show({.effect = scenes::Effect::slideUp, .time = 300ms});
    }
    if (const auto refusal = refusalOf(*skill, effect); !refusal.empty()) return show::message(refusal);

    const auto apply = [skill, effect, done](const SkillUseReply& reply) {
        applyUse(*skill, effect, reply);
        if (done) done();
    };
    roleActions::useSkill.send({.TalentType = type, .TalentId = talentId}, apply);
}

// For any other effect the scene stays as it is.
void gotoStatusScene(const std::string& effect) {
    if (effect == skillEffect::improveBuild) show::goTo({.sceneName = mapScenes::home});
    if (effect == skillEffect::nearbyMove) show::goToWorldMap();
}

}  // namespace activateSkillMod
