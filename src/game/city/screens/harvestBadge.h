#pragma once

#include "game/rules/buildingRecords.h"
#include "game/rules/tableTypes.h"
#include "platform/display.h"

namespace buildingUtil {

/// The bubble over a resource building that is worth harvesting. A finger that slides over it harvests.
class HarvestBadge : public display::GroupObject {
public:
    /// The building must be of a resource type.
    void build(const Row<Building>& building);
    void harvestGroupShake();
    /// Shows the harvest and removes the badge. Unless it was `tapped`, the caller tells the server.
    void getHarvest(bool tapped);

private:
    Row<Building> building_;
};

/// Six icons of the building's resource fly from a point of the screen to the HUD's strip.
void flyHarvestIcons(const Object& owner, int type, std::function<Point()> origin);

/// Raises "+amount" under each resource of the HUD's strip.
void showStripGains(const ResVector& gains);

}  // namespace buildingUtil
