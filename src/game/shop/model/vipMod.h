#pragma once

#include <string>
#include <vector>

#include "game/rules/itemTables.h"
#include "game/shop/model/vipTables.h"

/// The VIP levels and their privileges, which count only while the activation runs.
namespace vipMod {

inline constexpr int maxLevel = 10;

Ref<const VipRow> getVipCfg(int level);
Ref<const VipRow> getRoleVipCfg();

bool checkVipIsActivate();

/// The points for a login on that day in a row; none at the highest level.
int getVipLoginPoint(int day, int level);

struct PrivilegeText {
    std::string name;
    std::string description;  ///< A caption, ";" and the value.

    bool isShown() const { return !name.empty() && !description.empty(); }
};

/// Empty when the level grants no more of it than level 0.
PrivilegeText getVipPrivilegeDesc(const std::string& key, int level);

/// The keys of the privileges that `nextLevel` grants and `level` does not, and of more march queues.
std::vector<std::string> getNextVipLvRightName(int level, int nextLevel);

/// Extends the activation by the time that the gained levels bring.
void setUpgradeVipEndTime(int oldLevel, int newLevel);

/// An item with the goods type under which the bag holds it.
struct VipItem : ItemRow {
    enums::goodsType ItemType{};
};

std::vector<VipItem> getVipExpItemList();
std::vector<VipItem> getVipActivityItemList();

}  // namespace vipMod
