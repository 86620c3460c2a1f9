#pragma once

#include "game/common/map/elementParts.h"
#include "game/common/map/mapElement.h"

// The buildings that give their own side sight.

class HeadquartersElement : public MapElementObject {
public:
    void build(int);
    void show(const Row<MapPoint>& point);

    void showEffect() override;
    ElementMenu clickListener() override;

private:
    Shared<elementParts::NamePlate> plate_;
};

class TowerElement : public MapElementObject {
public:
    void build(int);
    void show(const Row<MapPoint>& point);
    /// Any other status than under construction and built changes nothing.
    void setTowerStatus(int status);

    ElementMenu clickListener() override;

private:
    Image finished_;
    Image unfinished_;
    Shared<elementParts::NamePlate> plate_;
};
