#pragma once

#include "game/rules/mapPoint.h"

struct TowerReply;

/// The details of a watch tower, from which its builder may demolish or repair it.
namespace watchTowerInfoDialog {

void create(const MapPoint& tower, const TowerReply& state);

}  // namespace watchTowerInfoDialog
