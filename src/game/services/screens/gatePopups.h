#pragma once

#include <functional>

#include "game/services/model/gateTables.h"
#include "platform/display.h"

/// The popups of the gate screen. `redraw` runs once the records have changed.
namespace gateDialog {

using Redraw = std::function<void()>;

/// A green bar under its "耐久 : 4/10", centred.
Group addDurabilityBar(const Group& parent, Point center, int barType, int now, int maximum);

void showInformation(const CityGateRow& gate);
void showRepair(const CityGateRow& gate, int now, Redraw redraw);
/// While the free repair cools down until `cooldownEnd`, it costs ingots.
void showEmergencyRepair(const CityGateRow& gate, const std::string& cooldownEnd, Redraw redraw);
void showUnlock(const CityGateRow& beast, Redraw redraw);
void showRebuild(const CityGateRow& beast, Redraw redraw);
void offerRebuildSpeedUp(int id, const std::string& endTime, Redraw redraw);

}  // namespace gateDialog
