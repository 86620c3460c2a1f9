/*
 * Looks up what VIP levels grant and extends the activation's end time on the role. Privilege
 * texts combine a name table with the level's values, measured against level 0. Level and
 * activation are separate: the end time alone decides whether the VIP is active, and a rise in
 * level moves it later.
 */
#include "game/shop/model/vipMod.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"

namespace vipMod {
namespace {

using enums::goodsType;
using runtime::data::Role;

/// The one privilege that is told as a gain over level 0, and is news whenever it grows.
constexpr std::string_view marchQueuesKey = "OutArmyNum";

}  // namespace

Ref<const VipRow> getVipCfg(int level) {
    return getSetting::TcVip.find(&VipRow::VipLv, level);
}

Ref<const VipRow> getRoleVipCfg() {
    return getVipCfg(Role.VipLv);
}

bool checkVipIsActivate() {
    return serverClock::secondsUntil(Role.VipEndTime) > 0;
}

int getVipLoginPoint(int day, int level) {
    if (level >= maxLevel) return 0;
    constexpr int lastDay = std::tuple_size_v<decltype(VipPointRow::days)>;
    // Days below 1 count as the first, and days past the last column as the last one.
    const auto column = static_cast<std::size_t>(std::clamp(day, 1, lastDay) - 1);
    // The first of the level's rows that has the day's column counts.
    const auto row = getSetting::TcVipPoint.findIf(
        [&](const VipPointRow& points) { return points.VipLv == level && points.days.at(column).has_value(); });
    return row ? *row->days.at(column) : 0;
}

PrivilegeText getVipPrivilegeDesc(const std::string& key, int level) {
    PrivilegeText text;
    for (const auto& right : getSetting::TcVipRightName) {
        if (right.RightKey == key) text = {right.RightName, right.RightDesc};
    }
    const auto row = getVipCfg(std::min(level, maxLevel));
    // A privilege without a value at this level keeps its table text, with any {num} left in
    // place.
    if (!row || !row->privileges.contains(key)) return text;

    const auto baseline = getVipCfg(0);
    const double gain = row->privilege(key) - (baseline ? baseline->privilege(key) : 0);
    if (gain <= 0) return {};
    // With 3 at this level and 1 at level 0, march queues are told as 2 and another privilege as
    // 3.
    const double amount = key == marchQueuesKey ? gain : row->privilege(key);
    text.description = common::replaceAll(text.description, "{num}", Value(amount).asText());
    return text;
}

std::vector<std::string> getNextVipLvRightName(int level, int nextLevel) {
    const auto current = getVipCfg(level);
    const auto next = getVipCfg(nextLevel);
    if (level >= maxLevel || !current || !next) return {};
    std::vector<std::string> keys;
    const auto consider = [&keys](const std::string& key, double value, double nextValue) {
        // A privilege counts as new only if it was 0, so a rise from 5 to 10 is left out, but
        // march queues going from 2 to 3 are listed.
        if ((value == 0 || key == marchQueuesKey) && nextValue > value) keys.push_back(key);
    };
    for (const auto& [key, value] : current->privileges) consider(key, value, next->privilege(key));
    // Every column counts, these too: with no name of their own they show nothing.
    consider("VipLv", current->VipLv, next->VipLv);
    consider("NeedPoint", static_cast<double>(current->NeedPoint), static_cast<double>(next->NeedPoint));
    return keys;
}

void setUpgradeVipEndTime(int oldLevel, int newLevel) {
    const std::int64_t perLevel = getSettingMod::getEnvCfg("VipUpgradeAwardTime", 0);
    // A lapsed activation is extended from now, a running one from its end. With 3600 s a level, a
    // rise from 2 to 4 adds 7200 s.
    const auto from = std::max(common::dateToSec(Role.VipEndTime), serverClock::now());
    Role.VipEndTime = common::secToDate(from + perLevel * (newLevel - oldLevel));
}

std::vector<VipItem> getVipExpItemList() {
    std::vector<VipItem> items;
    for (const auto& row : getSetting::TcItemNumeric) {
        if (row.Type == goodsType::VIP_EXP) items.push_back({row, goodsType::VALUE_ITEM});
    }
    return items;
}

std::vector<VipItem> getVipActivityItemList() {
    std::vector<VipItem> items;
    for (const auto& row : getSetting::TcItemVipActive) items.push_back({row, goodsType::VIP_ITEM});
    return items;
}

}  // namespace vipMod
