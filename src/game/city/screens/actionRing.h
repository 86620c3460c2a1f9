#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

/// The buttons that open under a tapped building. At most one ring is open on the map.
namespace buildingUtil {

class BuildingObject;

/// Makes a building's ring as its sibling, and shows its name plate.
using RingMaker = std::function<Group(const Shared<BuildingObject>& building)>;

/// Closes the building's ring if it is open; otherwise opens it, in place of any other.
void toggleRing(const Shared<BuildingObject>& building, const RingMaker& makeRing);
/// Closes the open ring, if there is one.
void removeBuildBtn();

/// Details, upgrade and the building's own button, or the speed-ups while it is at work.
Group createActionRing(const Shared<BuildingObject>& building);

/// A ring's backing, which pops open at `center`.
Group createRingBacking(const Group& parent, Point center);
/// A labelled place for button `index` (from 0) of `count`, on the arc of the backing.
Group createRingSlot(const Group& ring, std::size_t index, std::size_t count, const std::string& label);

}  // namespace buildingUtil
