/*
 * Works out how many jobs each queue takes and how many guards a formation slot can lead. Every
 * answer is computed afresh from settings, buffs, the Role record and the design tables, so
 * nothing here needs updating when those change. The leadership sources are summed first, and the
 * buff is applied to the sum.
 */
#include "game/role/model/queueLimits.h"

#include "core/enums/city.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"

namespace logicMod {
namespace {

using getSettingMod::getEnvCfg;
using runtime::data::Role;

constexpr int defaultMarchQueues = 2;

// The buff's amount replaces the default and is not added to it: a grant of 3 gives 3 queues, not
// 5.
int marchQueues() {
    const auto granted = buffMod::getBuffAddition(buffType::marchQueues).fixed;
    return granted > 0 ? toInt(granted) : defaultMarchQueues;
}

// The row is looked up at level + 1, so level 0 already has one. Past the end of the table the
// last row goes on counting, and an empty table gives 0. The sum is made in 64 bits so that it
// cannot overflow.
int pathLeadership(const DesignTable<PathLevelRow>& path, int level) {
    auto row = path.at(level + std::int64_t{1});
    if (!row) row = path.last();
    return row ? row->Leadership : 0;
}

}  // namespace

int getQueueLimit(QueueKind kind) {
    switch (kind) {
        case QueueKind::build:
            // With the default setting this is 2, or 3 while the status is active.
            return getEnvCfg("BuildSize", 2) +
                   (buffMod::checkStatusCache(enums::statusCacheType::IMPROVE_BUILD) ? 1 : 0);
        case QueueKind::tech:
            return getEnvCfg("TechQueueSize", 1);
        case QueueKind::disciple:
            return getEnvCfg("DiscipleQueueSize", 1);
        case QueueKind::item:
            return getEnvCfg("ItemQueueSize", 1);
        case QueueKind::fightRecord:
            return marchQueues();
    }
    return 0;
}

int getBaseArmyNum() {
    // A level that has no row in the table leads no guards.
    const auto row = getRoleUpgradeCfg(Role.RoleLevel);
    return row ? row->Leadership : 0;
}

int getTianDaoAddLeadership() {
    return pathLeadership(getSetting::TcTianDaoUpgrade, Role.TianDaoLevel);
}

int getWuDaoAddLeadership() {
    return pathLeadership(getSetting::TcWudaoUpgrade, Role.WudaoLevel);
}

int getBaDaoAddLeadership() {
    return pathLeadership(getSetting::TcBadaoUpgrade, Role.BadaoLevel);
}

int getYanWuAddLeadership() {
    // Without a drill hall, or without a table row for its level, this source adds 0.
    const auto hall = buildingMod::getBuildingInfo(buildingPos::drillHall);
    const auto row = hall ? buildingMod::getTcBuildingLevel(buildingType::drillHall, hall->Level) : nullptr;
    return row ? row->SpecialCfg.Leadership : 0;
}

int getExtraArmyNum() {
    return getTianDaoAddLeadership() + getWuDaoAddLeadership() + getBaDaoAddLeadership() + getYanWuAddLeadership();
}

int getTotalLeadershipArmyNum() {
    const double percent = buffMod::getBuffAddition("LeaderImprove").percent;
    // Rounding happens once, after the raise. With 1000 from the level and 200 from the other
    // sources, the percentage works on 1200.
    return toInt(roundDown(raiseByPercent(getBaseArmyNum() + getExtraArmyNum(), percent)));
}

bool isMarchQueueFull() {
    return logicMod::getUseQueueFightRecordNum() == getQueueLimit(QueueKind::fightRecord);
}

}  // namespace logicMod
