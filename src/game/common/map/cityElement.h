#pragma once

#include "game/common/map/elementParts.h"
#include "game/common/map/mapElement.h"

/// A player's city, a dynamic fort or a stronghold of a dungeon.
class CityElement : public MapElementObject {
public:
    enum class Fallen { nobody, self, enemy };

    /// The number of the picture for a city's point.
    static int lookOf(const MapPoint& city);

    void build(int look);
    /// Each sets every mark, so that nothing of an earlier use remains.
    void showCity(const Row<MapPoint>& point);
    void showFort(const Row<MapPoint>& point);
    void showStronghold(const Row<MapPoint>& point, elementParts::Relation relation, std::optional<int> flagId);

    void setFire(bool isOn) { fire_->setOn(isOn); }
    /// Smoke rises for a moment, unless the city burns.
    void createEleSmoke();
    void setShield(bool isOn) { shield_->isVisible = isOn; }
    /// 1 shows the flag of a broken gate, 2 and above the ruins.
    void setDestroy(int cityStatus);
    void setLifePercent(std::optional<double> fraction) { life_->setFraction(fraction); }
    void playAttackEffect(bool isOn);
    /// Marks a stronghold that has no guards left.
    void setDungeonAllDie(Fallen side);

    ElementMenu clickListener() override;

private:
    void onFreed() override;
    void showPlain(const Row<MapPoint>& point, int level);
    void setImgPet(PointPet pet);
    ElementMenu askForCityMenu();

    Image building_;
    Image ruins_;
    Image shield_;
    Group smoke_;
    Group fallenMarks_;
    Group petSeat_;
    int petType_ = 0;
    Shared<elementParts::NamePlate> plate_;
    Shared<elementParts::LevelBadge> badge_;
    Shared<elementParts::LifeBar> life_;
    Shared<elementParts::LoopingMark> fire_;
    Shared<elementParts::LoopingMark> destroyFlag_;
    Shared<elementParts::LoopingMark> attack_;
};
