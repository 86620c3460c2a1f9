#pragma once

#include "game/common/map/elementParts.h"
#include "game/common/map/mapElement.h"

/// A monster of the world, or a dynamic one that belongs to somebody's task.
class MonsterElement : public MapElementObject {
public:
    static constexpr int typeCount = 15;
    /// An unknown type looks like the first.
    static int lookOf(int monsterType) { return monsterType >= 1 && monsterType <= typeCount ? monsterType : 1; }

    void build(int look);
    void faceAtRandom();
    void show(const Row<MapPoint>& point);

    void setMonsterLife(std::optional<double> fraction) { life_->setFraction(fraction); }
    /// The cloud of a fight takes its place.
    void setBattle(bool isOn);

    ElementMenu clickListener() override;

private:
    void onFreed() override { setBattle(false); }

    int look_ = 1;
    Group body_;
    Object figure_;
    Shared<elementParts::NamePlate> plate_;
    Shared<elementParts::NamePlate> taskPlate_;
    Shared<elementParts::LevelBadge> badge_;
    Shared<elementParts::LifeBar> life_;
    Shared<elementParts::LoopingMark> battle_;
};
