/*
 * Calculates travel times, loads and gathering progress from the records, the setting tables and
 * the role's buffs. A travel time is a base plus a pace per tile chosen by the target, shortened
 * by the march buffs. Loads and resource units are converted both ways through the unit load of
 * the resource type, rounding up for the load needed and down for the units carried. Nothing is
 * stored, so a result holds only for the buffs and the position at the time of the call.
 */
#include "game/world/model/marchArithmetic.h"

#include <algorithm>
#include <cmath>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/role/model/buffMod.h"
#include "game/rules/resourceTables.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"

namespace logicMod {
namespace {

using enums::atkTargetType;
using getSettingMod::getEnvCfg;

// These two go to the settings lookup as the defaults beside the keys.
constexpr double defaultBaseSeconds = 120;
constexpr double defaultSecondsPerTile = 20;
constexpr int hourlyCollectOutput = 1000;

// The setting that holds the seconds per tile, and the buff, if there is one, that counts besides
// the general march speed.
struct Pace {
    const char* secondsPerTileKey;
    std::optional<int> buff;
};

Pace paceToward(std::optional<atkTargetType> target, bool toFriend) {
    // The friend must be tested first, since the next line matches any role. For other targets the
    // flag has no effect.
    if (target == atkTargetType::ROLE && toFriend) return {"WMMoveUnitTimeFriend", buffType::garrisonMarchSpeed};
    if (target == atkTargetType::ROLE) return {"WMMoveUnitTimeRole", buffType::siegeMarchSpeed};
    if (target == atkTargetType::RESOURCE) return {"WMMoveUnitTimeResource", buffType::gatherMarchSpeed};
    if (target == atkTargetType::MONSTER) return {"WMMoveUnitTimeMonster", buffType::monsterMarchSpeed};
    if (target == atkTargetType::GARRISON) return {"WMMoveUnitTimeDefendGarrison", {}};
    // Reached without a target and for targets not named above; only the general march speed then
    // applies.
    return {"WMMoveSpeed", {}};
}

}  // namespace

std::int64_t getTravelTime(int x, int y, std::optional<atkTargetType> target, bool toFriend) {
    const auto& role = runtime::data::Role;
    const auto pace = paceToward(target, toFriend);
    const double onTheWay =
        euclideanDistance(role.X, role.Y, x, y) * getEnvCfg(pace.secondsPerTileKey, defaultSecondsPerTile);
    // The fraction is dropped before the buffs apply. With the defaults a target 3 tiles across
    // and 4 down is 5 tiles away and takes 120 + 5 * 20 = 220 seconds.
    const auto seconds = roundDown(getEnvCfg("WMMoveTimeBase", defaultBaseSeconds) + onTheWay);
    double percent = buffMod::getBuffAddition(buffType::marchSpeed).percent;
    // The percentages are added up and applied once: 10 and 5 shorten by 15.
    if (pace.buff) percent += buffMod::getBuffAddition(*pace.buff).percent;
    return shortenByPercent(static_cast<double>(seconds), percent);
}

std::int64_t getMarchTravelTime(const FightRecord& march) {
    // The estimate does not know of friends, so a march to a role is timed at the siege pace.
    if (march.StartTime.empty()) return getTravelTime(march.TargetX, march.TargetY, march.TargetType);
    return common::dateToSec(march.EndTime) - common::dateToSec(march.StartTime);
}

bool isHomewardStatus(enums::fightStatus status) {
    using enum enums::fightStatus;
    // A status missing from this list counts as outbound, so a new kind of return has to be
    // entered here.
    constexpr std::array homeward{RETURN,
                                  SPY_RETURN,
                                  CALL_BACK,
                                  SPY_CALL_BACK,
                                  DUNGEON_RECALL_RETURN,
                                  DUNGEON_RETURN,
                                  DUNGEON_SPY_RETURN,
                                  DUNGEON_SPY_RECALL_RETURN,
                                  ATK_ROLE_RETURN,
                                  DEFEND_FRIEND_RETURN,
                                  WORLD_BOSS_RETURN,
                                  WORLD_BOSS_CALL_BACK};
    return std::ranges::count(homeward, status) > 0;
}

std::int64_t getLoadNum(const Formation& formation) {
    double load = 0;
    for (const auto& slot : formation) {
        // A type without a table row carries nothing.
        if (const auto troop = getDiscipleCfg(slot.type)) load += troop->Load * static_cast<double>(slot.num);
    }
    // The bonus is applied to the whole sum and rounded once, so small slots lose no fractions of
    // their own.
    return roundDown(raiseByPercent(load, buffMod::getBuffAddition(buffType::load).percent));
}

std::optional<double> getUnitLoad(int resourceType) {
    const auto row = getSetting::TcResCollect.find(&ResCollectRow::ResType, resourceType);
    if (!row) return {};
    return row->UnitLoad;
}

std::optional<std::int64_t> getUnitLoadNum(std::int64_t amount, int resourceType) {
    const auto unitLoad = getUnitLoad(resourceType);
    if (!unitLoad) return {};
    // Rounded up so that the load suffices for the whole amount: 3 units at 1.5 need 5.
    return roundUp(static_cast<double>(amount) * *unitLoad);
}

std::int64_t getRealCollectNum(std::int64_t load, int resourceType) {
    const auto unitLoad = getUnitLoad(resourceType);
    // An empty optional compares as less than 0, so a type that is not listed returns the load
    // itself, and so does a unit load of 0. Otherwise a load of 5 at 1.5 carries 3 units.
    return unitLoad > 0 ? roundDown(static_cast<double>(load) / *unitLoad) : load;
}

// The level makes no difference; the output is the same everywhere.
int getCollectOutput(int) {
    return hourlyCollectOutput;
}

std::optional<int> getCollectStaus(const FightRecord& march) {
    if (march.Status != enums::fightStatus::COLLECT) return {};
    const auto start = common::dateToSec(march.StartTime);
    const auto duration = common::dateToSec(march.EndTime) - start;
    // A start that still lies ahead of the clock counts as no time elapsed.
    const auto elapsed = std::max<std::int64_t>(getNowServerTime() - start, 0);
    // This also catches a duration of 0 or less, which must not reach the division.
    if (elapsed >= duration) return 100;
    // Rounded up, so 1 second of 3600 already shows 1 percent, and 100 can appear shortly before
    // the end.
    return static_cast<int>((elapsed * 100 + duration - 1) / duration);
}

}  // namespace logicMod
