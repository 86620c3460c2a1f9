#pragma once

#include "game/common/map/elementParts.h"
#include "game/common/map/mapElement.h"
#include "game/world/model/worldMapLogicMod.h"

/// A mine. One that shows no level counts as used up.
class ResourceElement : public MapElementObject {
public:
    using Occupier = worldMapLogicMod::Occupier;

    /// Crystal mines have no picture, and are not drawn.
    static bool hasLook(int resourceType) { return resourceType >= 2 && resourceType <= 6; }

    void build(int resourceType);
    void show(const Row<MapPoint>& point);

    void setResEmpty(bool isEmpty);
    void setResLevel(std::optional<int> level) { badge_->setLevel(level); }
    void setOccupy(Occupier occupier);

    ElementMenu clickListener() override;

private:
    /// Why the player may not gather here; empty when nothing speaks against it.
    std::string refusal() const;

    Image full_;
    Image empty_;
    Image occupierIcon_;
    Shared<elementParts::LevelBadge> badge_;
};
