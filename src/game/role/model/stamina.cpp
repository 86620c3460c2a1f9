#include "game/role/model/stamina.h"

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/role/model/buffMod.h"

namespace stamina {
namespace {

using runtime::data::Role;

constexpr std::int64_t priceStep = 5;

std::int64_t secondsPerPoint() {
    const double unbuffed = getSettingMod::getEnvCfg<double>("PowerAddTime");
    return std::max<std::int64_t>(buffMod::getBuffedTime(buffType::staminaSpeed, unbuffed), 0);
}

/// The countdown shows both its ends, so a cycle is a second longer than the period.
std::int64_t secondsLeftInCycle() {
    const std::int64_t period = secondsPerPoint();
    const std::int64_t cycle = period + 1;
    const std::int64_t run = serverClock::now() - common::dateToSec(Role.LastUsePowerTime);
    return period - (run % cycle + cycle) % cycle;
}

}  // namespace

int maximum() {
    return getSettingMod::getEnvCfg<int>("MaxPower");
}

// The anchor is kept in the form that the client writes, with "-", so that one the server writes with "/" is taken
// afresh at each new point.
Regeneration::Regeneration()
    : anchor_(common::secToDate(common::dateToSec(Role.LastUsePowerTime))), countdown_(secondsLeftInCycle()) {}

std::optional<std::int64_t> Regeneration::tick() {
    if (Role.CurrentPower >= maximum() || Role.LastUsePowerTime.empty()) return {};
    if (--countdown_ < 0) {
        ++Role.CurrentPower;
        countdown_ = Role.LastUsePowerTime == anchor_ ? secondsPerPoint() : secondsLeftInCycle();
    }
    if (Role.CurrentPower >= maximum()) return {};
    return countdown_;
}

std::optional<std::int64_t> nextPurchasePrice() {
    if (!common::isTheSameDay(common::dateToTable(Role.LastBuyPowerTime), common::secToTable(serverClock::now()))) {
        Role.BuyPowerCount = 0;
    }
    const auto allowed = std::max<std::int64_t>(buffMod::getBuffAddition(buffType::staminaPurchases).fixed, 1);
    if (Role.BuyPowerCount >= allowed) return {};
    return (std::max(Role.BuyPowerCount, 0) + std::int64_t{1}) * priceStep;
}

}  // namespace stamina
