#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/tables/designTable.h"

struct VipRow {
    int VipLv = 0;
    std::int64_t NeedPoint = 0;                ///< Points that it takes to get here from the level below.
    std::map<std::string, double> privileges;  ///< Every other column, by effect name.

    /// The amount that the level grants; 0 for a privilege that it lacks.
    double privilege(const std::string& key) const;
};
void fromValue(const Value& value, VipRow& row);

struct VipRightNameRow {
    std::string RightKey;
    std::string RightName;
    std::string RightDesc;  ///< A caption, ";" and a value in which "{num}" stands for the amount.
};
RECORD(VipRightNameRow, RightKey, RightName, RightDesc)

/// The points that a login gives on each of seven days in a row.
struct VipPointRow {
    int VipLv = 0;
    std::array<std::optional<int>, 7> days{};  ///< The columns `Day1` to `Day7`, of those that the row has.
};
void fromValue(const Value& value, VipPointRow& row);

namespace getSetting {
extern DesignTable<VipRow> TcVip;
extern DesignTable<VipRightNameRow> TcVipRightName;
extern DesignTable<VipPointRow> TcVipPoint;
}  // namespace getSetting
