/*
 * Sums the lord's fight power from six sources and keeps the total, so that reading it does not
 * walk through all of them. An action that can change the total, or a change of the held-back
 * amount, computes it again and refreshes the top bar. `init` sets the first total from the role's
 * data, which must therefore be loaded by then.
 */
#include "game/role/model/fightPowerMod.h"

#include <algorithm>
#include <cmath>

#include "game/pets/model/petMod.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/rules/troopPower.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/trials/model/lostSkillRecords.h"

namespace fightPowerMod {
namespace {

using namespace runtime::data;

std::int64_t cachedTotal = 0;
// A total of 1200 with 200 held back shows as 1000.
std::int64_t heldBack = 0;
std::function<void()> refreshTopBar;

template <class DesignRow>
std::int64_t powerOf(Ref<const DesignRow> row) {
    // A level without a table row counts as 0 instead of failing.
    return row ? row->FightPower : 0;
}

void recompute() {
    // The total is stored before the refresh, which may read it.
    cachedTotal = getTotalFightPower();
    updateTxtFightPower();
}

}  // namespace

std::int64_t getBuildingFightPower() {
    std::int64_t sum = 0;
    for (const auto& building : buildingMod::getAllBuildings()) {
        sum += powerOf(buildingMod::getTcBuildingLevel(building->BuildingType, building->Level));
    }
    return sum;
}

// The count is asked for by type and not taken from the record, so the sum relies on one record
// for each type.
std::int64_t getDiscipleFightPower() {
    std::int64_t sum = 0;
    for (const auto& guards : TbDisciple) {
        sum += logicMod::troopPower(guards->DiscipleType, logicMod::getDiscipleTotalNum(guards->DiscipleType));
    }
    return sum;
}

// Adds the level and the three martial paths, then the talents. A talent adds the one list entry
// for its present level, not those of the levels below.
std::int64_t getRoleFightPower() {
    std::int64_t sum = powerOf(logicMod::getRoleUpgradeCfg(Role.RoleLevel)) +
                       powerOf(rtUtils::role::getWudaoUpgradeCfg(Role.WudaoLevel)) +
                       powerOf(rtUtils::role::getBadaoUpgradeCfg(Role.BadaoLevel)) +
                       powerOf(rtUtils::role::getTianDaoUpgradeCfg(Role.TianDaoLevel));
    for (const auto& talent : runtime::tbRoleSkill) {
        if (const auto row = roleSkillMod::getSingleSkillCfg(talent.SkillId))
            sum += nth(row->FightPowerList, talent.Level);
    }
    return sum;
}

std::int64_t getTechFightPower() {
    std::int64_t sum = 0;
    for (const auto& tech : TbTechLevel) sum += powerOf(logicMod::getTcTechLevel(tech->TechId, tech->TechLevel));
    return sum;
}

std::int64_t getLostSkillFightPower() {
    std::int64_t sum = 0;
    for (const auto& skills : TbLostSkill) sum += skills->Power;
    return sum;
}

std::int64_t getPetFightPower() {
    std::int64_t sum = 0;
    for (const auto& pet : petMod::getPetList()) {
        // A pet without a seat adds nothing.
        if (pet->Seat > 0) sum += pet->Power;
    }
    return sum;
}

std::int64_t getTotalFightPower() {
    return getBuildingFightPower() + getDiscipleFightPower() + getRoleFightPower() + getTechFightPower() +
           getLostSkillFightPower() + getPetFightPower();
}

// Clears what an earlier login held back; unlike `recompute`, it does not refresh the top bar.
void init() {
    heldBack = 0;
    cachedTotal = getTotalFightPower();
}

void updateFightPower(int actionId) {
    if (changesPower(actionId)) recompute();
}

std::int64_t getCurrentFightPower() {
    return cachedTotal - heldBack;
}

// Replaces the amount instead of adding to it, so a caller with several gains must pass their sum.
// It is set before `recompute`, because the refreshed bar may read the difference.
void setReudceFightPower(std::int64_t amount) {
    heldBack = amount;
    recompute();
}

void setTopBar(Owner topBar, std::function<void()> refresh) {
    refreshTopBar = owned(std::move(topBar), std::move(refresh));
}

// Does nothing while no top bar is named.
void updateTxtFightPower() {
    if (refreshTopBar) refreshTopBar();
}

}  // namespace fightPowerMod

namespace {

// Guards that come as goods change the fight power at once.
const hookWiring::Answer answer{[] { goodsMod::recountFightPower = [] { fightPowerMod::setReudceFightPower(0); }; }};

}  // namespace
