/*
 * Answers the questions of battle preparation: whether the battle may start, how long the march
 * takes, and which troops to propose. The functions keep no state of their own; they read the
 * BattlePreparation they are given, along with the player's runtime data and the lookups of other
 * modules. Line-ups travel as a Formation in the rules and as FormationRows for the dialog;
 * startingRows and recommendedRows convert one way, embattleOf the other.
 */
#include "game/battle/model/preparationRules.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/dungeonMarches.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/inn/model/expressMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/numberText.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleStrength.h"
#include "game/trials/model/trialsMod.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/marchRtUtils.h"

using enum enums::battleType;
using enums::atkTargetType;
using enums::fightStatus;
using enums::worldPointType;

namespace preparation {
namespace {

bool isOneOf(const BattlePreparation& battle, std::initializer_list<enums::battleType> kinds) {
    // An unset battle type equals none of the kinds, so the answer is then false.
    return std::ranges::find(kinds, battle.battleType) != kinds.end();
}

bool isContestLineUp(const BattlePreparation& battle) {
    return isOneOf(battle, {SAVE_HEGEMONY_BATTLE, HEGEMONY_BATTLE_MANOR, HEGEMONY_BATTLE_EMBATTLE});
}

// The kinds named here are let through without asking about the march queue.
bool isQueueFull(const BattlePreparation& battle) {
    if (isContestLineUp(battle) || isOneOf(battle, {TRIALS_ATK, ALLN_MYSTERY_ATK, SAVE_EXPRESS_FORMATION}))
        return false;
    return logicMod::isMarchQueueFull();
}

bool hasGarrisonAt(const MapPoint& target) {
    const auto march = rtUtils::fightRecord::getFightRecordByCoordinate(target.x, target.y);
    // No march at these coordinates counts as no garrison, and so does a march there with any
    // other status.
    return march && (march->Status == fightStatus::GO_DEFEND || march->Status == fightStatus::STAND_BY ||
                     march->Status == fightStatus::DEFEND);
}

std::optional<std::string> bossRefusal(const Row<WorldBoss>& boss) {
    if (worldBossMod::checkHasBossFight()) return "无法派遣2支队伍发起进攻。";
    // Without a boss the ban counts as 0 seconds, and so no ban is reported.
    const auto ban = boss ? serverClock::secondsUntil(boss->CanAttackBossTime) : 0;
    if (ban > 0) return fmt::format("被挑战时防守失败,{}后方可进攻魔王", logicMod::transSecond(ban));
    return {};
}

// The type of the map point outranks the battle type: a resource battle aimed at a player's point
// travels as ROLE, not as RESOURCE.
atkTargetType travelKind(const BattlePreparation& battle) {
    if (battle.positionData.type == worldPointType::PLAYER) return atkTargetType::ROLE;
    if (battle.positionData.type == worldPointType::MONSTER) return atkTargetType::MONSTER;
    return battle.battleType == WM_RESOURCE_BATTLE ? atkTargetType::RESOURCE : atkTargetType::ROLE;
}

}  // namespace

bool isInDungeon(const BattlePreparation& battle) {
    return battle.battleType == DUNGEON_BATTLE;
}

// Returns the first reason that applies, as the text to show, or nothing if the battle may go
// ahead. The order of the tests decides which reason the player sees.
std::optional<std::string> refusal(const BattlePreparation& battle) {
    const MapPoint& target = battle.positionData;
    // The dungeon is settled entirely in this branch, so the tests for free guards, the queue and
    // garrisons below do not touch it.
    if (isInDungeon(battle)) {
        // The server holds the dungeon to its own number of marches.
        const auto troops = logicMod::sortDisciple(true);
        const bool hasIdle = std::ranges::any_of(troops, [](const auto& troop) { return troop->Count > 0; });
        return hasIdle ? std::nullopt : std::optional<std::string>("当前没有可供派遣侍卫。");
    }
    // Contest line-ups pass even with no free guards.
    if (discipleMod::getFreeDiscipleNum() == 0 && !isContestLineUp(battle)) return "当前没有可供派遣侍卫。";
    if (isQueueFull(battle)) return "当前出战队列已满。";
    if (hasGarrisonAt(target)) return "无法向同一盟友派遣多支驻防部队。";
    if (battle.battleType == SELF_DEFEND_FRIEND && target.reachMaxDefendArmy == 1)
        return "当前盟友驻防部队数量已到达上限。";
    // Reached only after the general tests, so a full queue is reported before the boss's own
    // reasons.
    if (battle.battleType == WORLD_BOSS_BATTLE) return bossRefusal(battle.boss);
    return {};
}

// Wider than lacksStaminaToSetOff: an attack on a base counts here too.
bool lacksStamina(const BattlePreparation& battle) {
    return lacksStaminaToSetOff(battle) ||
           (battle.battleType == WM_BASE_BATTLE && runtime::data::Role.CurrentPower == 0);
}

bool lacksStaminaToSetOff(const BattlePreparation& battle) {
    const bool isMonster =
        battle.battleType == WM_MONSTER_BATTLE || battle.positionData.type == worldPointType::DYN_MONSTER;
    return isMonster && runtime::data::Role.CurrentPower == 0;
}

bool costsStamina(const MapPoint& target) {
    return target.type == worldPointType::PLAYER || target.type == worldPointType::MONSTER ||
           target.type == worldPointType::DYN_MONSTER;
}

std::optional<int> gatheredResource(const BattlePreparation& battle) {
    // A resource battle can point at a player or a monster; there is then nothing to gather.
    // Otherwise the resource is the number of the point's type.
    if (battle.battleType != WM_RESOURCE_BATTLE || costsStamina(battle.positionData)) return {};
    return static_cast<int>(battle.positionData.type);
}

bool isGathering(const BattlePreparation& battle) {
    // A mine held by someone else has to be fought for, so it does not count as gathering, and
    // recommendedRows leaves its line-up untrimmed.
    return gatheredResource(battle) && !battle.positionData.isEnemy;
}

bool hasFixedTroops(const BattlePreparation& battle) {
    return isOneOf(battle, {HEGEMONY_BATTLE, HEGEMONY_BATTLE_EMBATTLE});
}

// The duration for the kinds that travel, each by its own rule; nothing for the rest, which is not
// the same as 0 seconds.
std::optional<std::int64_t> marchSeconds(const BattlePreparation& battle) {
    const MapPoint& target = battle.positionData;
    if (isOneOf(battle, {WM_RESOURCE_BATTLE, WM_BASE_BATTLE, WM_MONSTER_BATTLE})) {
        return logicMod::getTravelTime(target.x, target.y, travelKind(battle));
    }
    if (battle.battleType == WORLD_TOWER_ATK) {
        // The number of the point's type is passed on as the target type, so the two enums have to
        // agree on it.
        return logicMod::getTravelTime(target.x, target.y, static_cast<atkTargetType>(target.type));
    }
    if (battle.battleType == SELF_DEFEND_FRIEND) {
        return logicMod::getTravelTime(target.x, target.y, atkTargetType::ROLE, true);
    }
    if (isInDungeon(battle)) return logicMod::getDungeonTravelTime(target.x, target.y);
    // Without trial info there is no section to ask about, and the result is empty.
    if (battle.battleType == TRIALS_ATK && battle.trialInfo) {
        return trialsMod::getSectionAtkTime(battle.trialInfo->ChapterId, battle.trialInfo->SectionId);
    }
    return {};
}

FormationRows startingRows(const BattlePreparation& battle) {
    if (battle.battleType == SAVE_EXPRESS_FORMATION) return expressMod::getSetDialogFormation();
    return pvpMod::changeformation(battle.formationTable);
}

FormationRows recommendedRows(const BattlePreparation& battle) {
    Formation best = discipleMod::getMaxPowerFormation(isInDungeon(battle));
    // An unknown amount compares as not greater than 0, so the strongest line-up is then kept
    // whole.
    if (isGathering(battle) && battle.positionData.resNum > 0) {
        const auto load = logicMod::getUnitLoadNum(battle.positionData.resNum, *gatheredResource(battle));
        // Starts from the strongest line-up and drops guards that the remaining load does not
        // need, leaving them free for other marches.
        if (load) best = logicMod::getMostLoardFormation(*load, best);
    }
    // Must follow the trimming, which can bring a slot down to 0.
    std::erase_if(best, [](const FormationSlot& slot) { return slot.num <= 0; });
    return pvpMod::changeformation(best);
}

bool canBeImproved(const BattlePreparation& battle) {
    // The two kinds with a saved line-up are compared in different modules; for the others the
    // answer is false.
    if (battle.battleType == SAVE_HEGEMONY_BATTLE) return pvpMod::compare(battle.formationTable);
    return battle.battleType == SAVE_EXPRESS_FORMATION && expressMod::checkNeedUpdateFormation();
}

Formation embattleOf(const FormationRows& rows) {
    Formation embattle;
    for (const auto& row : rows) {
        // Empty rows are dropped, but the others keep their slot: guards in slots 1 and 4 give two
        // entries with positions 1 and 4.
        if (row.discipleNum > 0) embattle.push_back({row.discipleType, row.discipleNum, row.foramtionPos});
    }
    return embattle;
}

std::int64_t carriedBy(const Formation& formation, std::optional<int> resource) {
    const auto load = logicMod::getLoadNum(formation);
    // Without a resource this is the plain load; with one, the load is converted into the amount
    // of that resource.
    return resource ? logicMod::getRealCollectNum(load, *resource) : load;
}

}  // namespace preparation
