#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/role/model/buffRecords.h"
#include "game/role/model/buffTables.h"

/// The `BuffType` numbers that rules ask for singly.
namespace buffType {
inline constexpr int load = 15;
inline constexpr int monsterExp = 16;
inline constexpr int marchSpeed = 17;
inline constexpr int monsterMarchSpeed = 18;
inline constexpr int marchQueues = 21;
inline constexpr int woodOutput = 23;
inline constexpr int foodOutput = 24;
inline constexpr int ironOutput = 25;
inline constexpr int mithrilOutput = 26;
inline constexpr int buildSpeed = 32;
inline constexpr int storeProtection = 33;
inline constexpr int recruitSpeed = 34;
inline constexpr int hospitalCapacity = 35;
inline constexpr int cureSpeed = 36;
inline constexpr int cureCost = 37;
inline constexpr int researchSpeed = 38;
inline constexpr int staminaSpeed = 39;
inline constexpr int wudaoExp = 40;
inline constexpr int staminaPurchases = 41;
inline constexpr int freeBuildMinutes = 42;
inline constexpr int allOutput = 43;
inline constexpr int allStorage = 44;
inline constexpr int gatherMarchSpeed = 45;
inline constexpr int gatherSpeed = 46;
inline constexpr int badaoExp = 49;
inline constexpr int siegeMarchSpeed = 80;
inline constexpr int helpSeconds = 104;
inline constexpr int garrisonsAccepted = 105;
inline constexpr int garrisonMarchSpeed = 106;
}  // namespace buffType

/// Values of `AddValueType`.
namespace addValueType {
inline constexpr int none = 0;
inline constexpr int fixed = 1;
inline constexpr int percent = 2;
}  // namespace addValueType

/// The lord's bonuses and timed statuses. The server works them out; only the VIP privileges are laid over them here.
/// A buff is named by its `BuffType` or by its effect name.
namespace buffMod {

struct BuffAddition {
    std::int64_t fixed = 0;
    double percent = 0;
    int valueType = addValueType::percent;

    /// The part that the value type names.
    double value() const { return valueType == addValueType::fixed ? static_cast<double>(fixed) : percent; }
};

Ref<const RoleBuffRow> getRoleBuffCfg(int kind);
Ref<const RoleBuffRow> getRoleBuffCfg(const std::string& effect);

/// The permanent part, the timed parts that still run, and the VIP privilege.
BuffAddition getBuffAddition(int kind);
BuffAddition getBuffAddition(const std::string& effect);

/// What the buff adds to `base`: its fixed part and its percentage of `base`, unrounded.
double countAddValues(int kind, double base = 0);
double countFinalValues(int kind, double base = 0);

/// What a speed buff leaves of a time, rounded up and exact: 115 s at 15 % are 100 s. It serves for costs too.
std::int64_t getBuffedTime(int kind, double seconds);

/// Replaces the entries that `cache` names, or with `rewrite` all of them.
void updateBuffCache(const BuffMap& cache, bool rewrite = false);
void updateStatusCache(StatusMap cache);
bool checkStatusCache(std::string_view key);

}  // namespace buffMod
