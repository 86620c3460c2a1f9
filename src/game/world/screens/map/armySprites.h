#pragma once

#include "game/common/map/marchGeometry.h"
#include "game/rules/marchRecords.h"
#include "platform/display.h"

/// The figures of a march, with their sound: an eagle for spies, a carriage for gatherers, otherwise horse and foot.
Group createArmySprites(const Group& parent, const FightRecord& march, marchGeometry::Bearing bearing);
