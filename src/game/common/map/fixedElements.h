#pragma once

#include "game/common/map/elementParts.h"
#include "game/common/map/mapElement.h"
#include "game/world/model/worldLookups.h"

struct WorldBoss;

/// An element of the scenery or the fixed-building layer. A bandit fort may stand on it.
class FixedElement : public MapElementObject {
public:
    /// Empty for none.
    void setFort(Ref<const DungeonFortRow> fort);

protected:
    Ref<const DungeonFortRow> fort_;

private:
    Group fortView_;
    Image fortPicture_;
    Shared<elementParts::NamePlate> fortPlate_;
};

class SceneryElement : public FixedElement {
public:
    void build(int sceneryId);
    ElementMenu clickListener() override;
};

/// One tile's piece of a fixed building.
class NpcBuildingElement : public FixedElement {
public:
    /// The figure of the world boss that stands here; it lives in a layer above the fog.
    Group bossGroup;

    void build(int imageId);
    void show(const worldMapLogicMod::FixedObject& object, const Group& bossLayer);
    /// An empty record, or a boss that is not out yet, takes the figure away.
    void showWorldBoss(const Row<WorldBoss>& boss);

    void standAt(Point centre) override;
    ElementMenu clickListener() override;

private:
    void onFreed() override { showWorldBoss({}); }
    ElementMenu approachBoss() const;

    worldMapLogicMod::FixedObject object_;
    Group bossLayer_;
    /// Only on the piece that carries the building's name.
    Shared<elementParts::NamePlate> nameGroup_;
};
