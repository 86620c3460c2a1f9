/*
 * Puts the headquarters of the own alliance on the world map. A set-up hands over the point,
 * updates the alliance's record and draws the element, in that order. A relocation removes the old
 * point and then runs the same steps with the old id.
 */
#include "game/world/model/headquartersSite.h"

#include "game/alliance/model/headquarters.h"
#include "game/rules/allianceRecords.h"
#include "game/world/model/areaData.h"
#include "game/world/model/worldMapLogicMod.h"

namespace allianceMod {
namespace {

using namespace runtime::data;

constexpr int builtStatus = 2;

}  // namespace

void buildAllianceMainCity(int x, int y, const std::string& id) {
    areaRows::AllianceSite site;
    site.Id = id;
    site.X = x;
    site.Y = y;
    site.AllianceId = TbAllianceMember.AllianceId;
    site.Type = AllianceBuilding::headquarters;
    site.Name = TbAlliance.Name;
    site.ShortName = TbAlliance.ShortName;
    site.FlagId = TbAlliance.FlagId;
    site.Status = builtStatus;
    // The site travels as an area with a single row, the form in which the server reports points.
    worldMapLogicMod::addNewPointData({.AllnBuildData = {site}});
}

void handleAfterAllnMainBuild(int x, int y, const std::string& officeId) {
    buildAllianceMainCity(x, y, officeId);
    updateAllnMainInfo(x, y, officeId);
    worldMapLogicMod::addMapElement(x, y, true);
}

void handleAfterAllnMainMove(int x, int y) {
    const auto headquarters = getAllianceMainBuildingInfo();
    if (!headquarters) return;
    // The old point goes first, while the record still names its tile.
    worldMapLogicMod::removePoint(headquarters->X, headquarters->Y);
    handleAfterAllnMainBuild(x, y, headquarters->Id);
}

}  // namespace allianceMod
