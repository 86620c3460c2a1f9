/*
 * Prices the lifting of fog around a tile and sends the request for it. A caller takes the
 * whole-tile distance, turns it into a cost, checks that the player can afford it and passes that
 * same cost to request, which deducts it only after the server agrees.
 */
#include "game/world/model/exploration.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/actions.h"
#include "game/world/model/marchArithmetic.h"

namespace exploration {
namespace {

struct CostRow {
    std::array<int, 2> Dis{};  ///< The lowest and the highest distance.
    ResVector Res{};           ///< For each tile of distance.
};
RECORD(CostRow, Dis, Res)

}  // namespace

int distanceTo(MapTile tile) {
    using runtime::data::Role;
    return logicMod::toInt(logicMod::roundDown(logicMod::euclideanDistance(Role.X, Role.Y, tile.x, tile.y)));
}

ResVector costFor(int distance) {
    const auto rows = getSettingMod::getEnvCfg<std::vector<CostRow>>("UnitDetectFogResCost");
    // Without a cost table exploring is free.
    if (rows.empty()) return {};
    // Both ends of a range are included, and where ranges overlap the first row wins.
    const auto covers = [distance](const CostRow& row) { return row.Dis[0] <= distance && distance <= row.Dis[1]; };
    const auto found = std::ranges::find_if(rows, covers);
    ResVector cost = found == rows.end() ? rows.back().Res : found->Res;
    // The row holds prices per tile: 5 of a resource at distance 12 costs 60, and distance 0 costs
    // nothing.
    for (auto& amount : cost) amount *= distance;
    return cost;
}

bool canAfford(const ResVector& cost) {
    return logicMod::holdsAll(cost);
}

void request(MapTile tile, const ResVector& cost, std::function<void(int)> onExplored) {
    worldActions::explore.send({.X = tile.x, .Y = tile.y}, [cost, onExplored](const Reply&) {
        onExplored(getSettingMod::getEnvCfg("BaseDetectFogWidth", 3));
        rtUtils::role::reduceAllResNum(cost);
    });
}

}  // namespace exploration
