#include "game/alliance/model/headquarters.h"

#include "game/alliance/model/allianceMod.h"
#include "game/world/model/worldMapLogicMod.h"

namespace allianceMod {
namespace {

using namespace runtime::data;

constexpr int builtStatus = 2;
constexpr int headquartersLevel = 2;

bool mayPlaceHeadquarters() {
    const int rank = TbAllianceMember.AuthLv;
    return getAllianceInfo() && (rank == allianceRank::leader || rank == allianceRank::deputy);
}

}  // namespace

Row<AllianceBuilding> getAllianceMainBuildingInfo() {
    return findRow(TbAllianceBuilding, &AllianceBuilding::Type, AllianceBuilding::headquarters);
}

bool checkCanBuildMain() {
    return mayPlaceHeadquarters() && !getAllianceMainBuildingInfo();
}

bool checkCanMoveMain() {
    return mayPlaceHeadquarters() && getAllianceMainBuildingInfo();
}

void buildAllianceMainCity(int x, int y, const std::string& id) {
    const Value point{{"Id", id},
                      {"AllianceId", TbAllianceMember.AllianceId},
                      {"Name", TbAlliance.Name},
                      {"ShortName", TbAlliance.ShortName},
                      {"FlagId", TbAlliance.FlagId},
                      {"X", x},
                      {"Y", y},
                      {"Status", builtStatus},
                      {"Type", AllianceBuilding::headquarters},
                      {"Lv", headquartersLevel}};
    worldMapLogicMod::addNewPointData(Value{{"AllnBuildData", Value::list({point})}});
}

void updateAllnMainInfo(int x, int y, const std::string& id) {
    auto headquarters = getAllianceMainBuildingInfo();
    if (!headquarters) {
        headquarters = makeRow<AllianceBuilding>({.Id = id, .Type = AllianceBuilding::headquarters});
        TbAllianceBuilding.push_back(headquarters);
    }
    headquarters->X = x;
    headquarters->Y = y;
}

void handleAfterAllnMainBuild(int x, int y, const std::string& officeId) {
    buildAllianceMainCity(x, y, officeId);
    updateAllnMainInfo(x, y, officeId);
    worldMapLogicMod::addMapElement(x, y, true);
}

void handleAfterAllnMainMove(int x, int y) {
    const auto headquarters = getAllianceMainBuildingInfo();
    if (!headquarters) return;
    worldMapLogicMod::removePoint(headquarters->X, headquarters->Y);
    handleAfterAllnMainBuild(x, y, headquarters->Id);
}

}  // namespace allianceMod
