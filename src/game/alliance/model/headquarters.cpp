/*
 * Finds, permits and records the headquarters as the one entry of its type in the shared
 * `TbAllianceBuilding`. Whether that entry exists decides between building and moving, so the two
 * checks never hold together. Both also need an alliance and a leading rank.
 */
#include "game/alliance/model/headquarters.h"

#include "game/alliance/model/allianceMod.h"

namespace allianceMod {
namespace {

using namespace runtime::data;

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

void updateAllnMainInfo(int x, int y, const std::string& id) {
    auto headquarters = getAllianceMainBuildingInfo();
    if (!headquarters) {
        // The id is used for a new record only; a headquarters already held keeps its own.
        headquarters = makeRow<AllianceBuilding>({.Id = id, .Type = AllianceBuilding::headquarters});
        TbAllianceBuilding.push_back(headquarters);
    }
    headquarters->X = x;
    headquarters->Y = y;
}

}  // namespace allianceMod
