#include "core/tables/clientSetting.h"

#include <algorithm>

DataModule<ClientSetting> clientSetting{"config.clientSetting"};

std::optional<Point> PlotPoints::find(int position) const {
    for (const auto* group : {&home, &resource, &specialResource, &specialBuilding}) {
        if (const auto found = group->find(position); found != group->end()) return found->second;
    }
    return std::nullopt;
}

void fromValue(const Value& value, AllianceSpot::Label& label) {
    label = {.text = value.at(0).asText(), .offset = {value.at(1).asNumber(), value.at(2).asNumber()}};
}

void fromValue(const Value& value, TitlePlacement& placement) {
    placement = {.offset = {value.at(0).asNumber(), value.at(1).asNumber()}};
    if (value.size() >= 4) placement.scale = {value.at(2).asNumber(1), value.at(3).asNumber(1)};
}

int WorldLayout::cityImage(int mainHallLevel) const {
    if (buildingImg.empty()) return 1;
    return buildingImg[std::clamp(mainHallLevel, 1, static_cast<int>(buildingImg.size())) - 1];
}

const BuildingLook& ClientSetting::lookOf(int typeOrPosition) const {
    static const BuildingLook defaults;
    const auto found = buildingType.find(typeOrPosition);
    return found == buildingType.end() ? defaults : found->second;
}

std::string ClientSetting::sectName(int regionId) const {
    if (regionName.empty()) return {};
    const bool known = regionId >= 1 && regionId <= std::ssize(regionName);
    return regionName[known ? regionId - 1 : 0];
}
