/*
 * Changes the role's resources, stamina, VIP level and TianDao level in place on the shared Role.
 * The resource functions run one helper over five fields, with a different rule for combining old
 * and new amounts. VIP points and TianDao experience are kept as what is left after the levels
 * already paid for: a gain is added, then level costs are taken off in a loop. VIP levels stop at
 * a fixed maximum, TianDao levels at the role's own level.
 */
#include "game/shop/model/roleRtUtils.h"

#include <algorithm>

#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/celebrate.h"
#include "game/rules/itemTables.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/vipMod.h"
#include "platform/timer.h"

namespace rtUtils::role {
namespace {

using runtime::data::Role;

constexpr int defaultMaxPower = 20;

template <class Stock, class Change>
void changeEach(Stock& stock, Amounts amounts, Change change) {
    // Position alone pairs an amount with a field. The fourth amount, food, lands in Stone and the
    // fifth, mithril, in Food, so the order must not be changed to suit the names.
    const std::array fields{&stock.Gold, &stock.Iron, &stock.Wood, &stock.Stone, &stock.Food};
    for (std::size_t i = 0; i < fields.size() && i < amounts.size(); ++i) *fields[i] = change(*fields[i], amounts[i]);
}

std::int64_t replace(std::int64_t, std::int64_t amount) {
    return amount;
}

std::int64_t reduce(std::int64_t held, std::int64_t amount) {
    return std::max<std::int64_t>(held - amount, 0);
}

/// The path tables have a row for each level from 0, so a level beyond their length has none whatever the rows say.
bool isWithin(int level, const DesignTable<PathLevelRow>& table) {
    return level >= 0 && level <= table.size();
}

}  // namespace

void resetAllResNum(Amounts amounts) {
    changeEach(Role, amounts, replace);
}

void addAllResNum(Amounts amounts) {
    changeEach(Role, amounts, std::plus{});
}

void reduceAllResNum(Amounts amounts) {
    changeEach(Role, amounts, reduce);
}

void resetSafeResNum(Amounts amounts) {
    changeEach(Role.SafeRes, amounts, replace);
}

void addSafeResNum(Amounts amounts) {
    changeEach(Role.SafeRes, amounts, std::plus{});
}

Value getRoleAtt(std::string_view name) {
    return record::field(Role, name);
}

void updateRoleAtt(std::string_view name, const Value& value) {
    // False stands for no value here, so a field can't be set to false this way.
    if (value != Value(false)) record::setField(Role, name, value);
}

void updateRoleGameGold(std::optional<std::int64_t> balance) {
    Role.GameGold = balance.value_or(Role.GameGold);
}

void updateRolePower(std::optional<int> stamina) {
    Role.CurrentPower = stamina.value_or(Role.CurrentPower);
}

void useRolePower(int amount) {
    // Only a use at exactly full stamina stamps the time; later uses leave it. The test must come
    // before the subtraction, which would hide that it was full.
    if (Role.CurrentPower == getSettingMod::getEnvCfg("MaxPower", defaultMaxPower)) {
        Role.LastUsePowerTime = serverClock::nowText();
    }
    Role.CurrentPower = logicMod::toInt(std::int64_t{Role.CurrentPower} - amount);
}

void addVipExp(std::int64_t points) {
    const int oldLevel = Role.VipLv;
    Role.VipExp += points;
    while (Role.VipLv < vipMod::maxLevel) {
        // The cost stands in the row of the level to be reached. With 150 points at level 2 and a
        // need of 120 for level 3, the role goes to level 3 with 30 left.
        const auto next = vipMod::getVipCfg(Role.VipLv + 1);
        if (!next || next->NeedPoint > Role.VipExp) break;
        Role.VipExp -= next->NeedPoint;
        ++Role.VipLv;
    }
    if (Role.VipLv == oldLevel) return;
    vipMod::setUpgradeVipEndTime(oldLevel, Role.VipLv);
    celebrate::vipLevel(oldLevel, Role.VipLv);
}

Ref<const PathLevelRow> getWudaoUpgradeCfg(int level) {
    if (!isWithin(level, getSetting::TcWudaoUpgrade)) return {};
    return logicMod::getRoleWudaoCfg(level);
}

Ref<const PathLevelRow> getBadaoUpgradeCfg(int level) {
    if (!isWithin(level, getSetting::TcBadaoUpgrade)) return {};
    return getSetting::TcBadaoUpgrade.find(&PathLevelRow::Level, level);
}

Ref<const PathLevelRow> getTianDaoUpgradeCfg(int level) {
    if (!isWithin(level, getSetting::TcTianDaoUpgrade)) return {};
    return getSetting::TcTianDaoUpgrade.find(&PathLevelRow::Level, level);
}

std::int64_t getExpDifference() {
    if (!tiandaoLimit()) return 0;
    std::int64_t needed = 0;
    for (const auto& row : getSetting::TcTianDaoUpgrade) {
        // A row's need is the cost of leaving its level, so from level 3 to 5 the rows 3 and 4
        // count, and 5 does not.
        if (row.Level >= Role.TianDaoLevel && row.Level < Role.RoleLevel) needed += row.NeedExp;
    }
    return reduce(needed, Role.TianDaoExp);
}

std::optional<std::int64_t> getTianDaoUpgradeNeedNum(int itemId) {
    const auto item = getSetting::TcItemNumeric.find(&ItemRow::ItemId, itemId);
    if (!item || item->Num <= 0) return {};
    // Rounds up: a difference of 250 with items of 100 gives 349 / 100 = 3.
    return (getExpDifference() + item->Num - 1) / item->Num;
}

bool tiandaoLimit() {
    return Role.TianDaoLevel < Role.RoleLevel;
}

void handleTianDaoExp(std::int64_t exp) {
    if (exp <= 0) return;
    const int oldLevel = Role.TianDaoLevel;
    Role.TianDaoExp += exp;
    auto row = getTianDaoUpgradeCfg(oldLevel);
    // At the role's own level the loop stops, and the experience left over stays stored.
    while (row && Role.TianDaoExp >= row->NeedExp && tiandaoLimit()) {
        Role.TianDaoExp -= row->NeedExp;
        row = getTianDaoUpgradeCfg(++Role.TianDaoLevel);
    }
    if (!row || Role.TianDaoLevel == oldLevel) return;
    // The levels are captured now, since Role may have changed when the timer runs.
    timer::after(noOwner, 1s, [oldLevel, newLevel = Role.TianDaoLevel] {
        celebrate::pathLevel(oldLevel, newLevel, celebrate::MartialPath::tiandao);
    });
}

}  // namespace rtUtils::role
