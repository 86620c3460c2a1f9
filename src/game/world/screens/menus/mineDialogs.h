#pragma once

#include "game/rules/marchRecords.h"
#include "game/world/model/mapPoint.h"

namespace positionInfoDialog {

void showMineRules();
/// How the own army's gathering goes; if that has ended, what can be done with the mine.
void showResDetailDialog(const MapPoint& mine);
/// Brings a gathering army home, after a question if it has not finished.
void recallGatherers(const Row<FightRecord>& march);

/// The small picture of what the mine yields.
std::string yieldIcon(const MapPoint& mine);

}  // namespace positionInfoDialog
