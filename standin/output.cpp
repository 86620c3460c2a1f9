/*
 * Works out hourly yields from each building's level row and the lord's buffs, and sums them over
 * the city.
 */
#include "standin/output.h"

#include <array>
#include <cmath>

#include "standin/lord.h"

namespace standin {
namespace {

constexpr int allOutputBuff = 43;
/// By resource; crystal has none.
constexpr std::array outputBuffs{0, 25, 23, 24, 26};

}  // namespace

double hourlyOutput(Game& game, const Value& building, std::size_t resource) {
    const Value& row = buildingLevelRow(building["BuildingType"].asInt(), building["Level"].asInt());
    const double base = row["Output"].at(resource).asNumber();
    if (base <= 0) return 0;
    const Buff own = buff(game, outputBuffs.at(resource));
    // The resource's own buff and the general one are added, not compounded: 10 and 20 percent
    // make 30.
    const Buff all = buff(game, allOutputBuff);
    return std::floor(Buff{own.fixed + all.fixed, own.percent + all.percent}.raise(base));
}

std::int64_t totalOutput(Game& game, std::size_t resource) {
    double total = 0;
    const Value buildings = game.data.get("TbResourceBuilding");
    // Each building is already rounded down, so the total is a sum of whole numbers.
    for (const Value& building : buildings.items()) total += hourlyOutput(game, building, resource);
    return static_cast<std::int64_t>(total);
}

}  // namespace standin
