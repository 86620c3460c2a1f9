#pragma once

#include "game/city/screens/buildingUtil.h"

namespace buildingClickMod {

/// The ring of a special object, whose buttons lead to other features. It stays open after a button has acted.
Group createHomeMapBuildBtn(const MapBuilding& building);

}  // namespace buildingClickMod
