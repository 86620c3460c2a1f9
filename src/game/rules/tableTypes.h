#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/value.h"
#include "core/enums/goods.h"

/// Five amounts in the order crystal, iron, wood, food, mithril.
using ResVector = std::array<std::int64_t, 5>;

/// Goods as the design tables write them: a list of goods type, item id and count.
struct AwardTriple {
    enums::goodsType Type{};
    int Id = 0;
    std::int64_t Count = 1;
};
void fromValue(const Value& value, AwardTriple& award);
Value toValue(const AwardTriple& award);

/// Talents or techniques with the level that each must have; stored as a pair of lists.
struct RequirementGroup {
    std::vector<int> ids;
    std::vector<int> levels;  ///< As long as `ids`: a missing level reads as 0.
};
void fromValue(const Value& value, RequirementGroup& group);
Value toValue(const RequirementGroup& group);
