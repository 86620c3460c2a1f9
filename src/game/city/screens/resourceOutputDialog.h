#pragma once

#include <string>
#include <vector>

#include "platform/display.h"

/// The output tab of the resource overview, and the pieces that the totals tab shares with it.
namespace resourceOutputDialog {

inline constexpr double listTop = 198;
inline constexpr double rowStep = 140;

/// The hourly output of wood, food, iron and mithril.
Group createOutputPanel(const Group& parent);

/// A row with a resource's icon and name, centred on its origin. Its further texts start at `textLeft`.
Group createResourceGroup(const Group& parent, int resource, double y);
inline constexpr double textLeft = -165;

/// The button on the strip under the tabs, and the notes that it opens.
void addInfoButton(const Group& parent, std::string title, std::vector<std::string> lines);

}  // namespace resourceOutputDialog
