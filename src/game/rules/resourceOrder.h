#pragma once

#include <array>
#include <functional>

/// The five resources count from 1 in every list of amounts, so `nth(amounts, type)` is that type's.
namespace resourceType {
inline constexpr int crystal = 1;
inline constexpr int iron = 2;
inline constexpr int wood = 3;
inline constexpr int food = 4;
inline constexpr int mithril = 5;
inline constexpr int ingots = 6;

/// As every resource bar and cost list shows them.
inline constexpr std::array displayOrder{crystal, wood, food, iron, mithril};
inline constexpr std::array donationOrder{wood, food, iron, mithril, ingots};
}  // namespace resourceType

namespace logicMod {

/// `position` counts from 1.
using ResourceVisitor = std::function<void(int type, int position)>;

/// Visits the resources in display order.
void resourceSort(const ResourceVisitor& visit);
/// Visits them in the order of the alliance's donation screen.
void newResourceSort(const ResourceVisitor& visit);

}  // namespace logicMod
