/*
 * Creates particle emitters from parameter tables that are looked up by the number of a `Kind`.
 */
#include "ui/media/particleMod.h"

#include "base/fault.h"
#include "core/updater/loaderMod.h"

namespace particleMod {
namespace {

/// In the order of `Kind`.
const std::vector<std::string> fileNames = {
    "wolf_eye",
    "candle_fire",
    "candle_fire_light",
    "tech_drawer_light",
    "charcoal_fire",
    "chimney",
    "loading_bar_light",
    "dungeon_fire",
    "login_effect",
    "box_award_light",
    "boat_effect",
    "home_gift_effect",
    "rank_builing_top_effect",
    "rank_builing_mid_effect",
    "rank_builing_bottom_effect",
    "skill_use_effect",
    "notice_effect",
    "login_fire",
};

}  // namespace

// The kind's number selects the file name, so `candleFire`, 2, loads
// "assets.particle.candle_fire". A missing table is recorded as a fault, but the caller still gets
// an emitter, built from an empty value, and need not check for null.
Emitter create(const Group& parent, Kind kind, Point position) {
    const int id = static_cast<int>(kind);
    const auto table = loaderMod::require("assets.particle." + nth(fileNames, id));
    if (!table) fault::record(fmt::format("emitter {} has no parameters", id));
    auto emitter = display::make<display::EmitterObject>(parent, particles::readParameters(table ? *table : Value()));
    emitter->setPosition(position);
    return emitter;
}

}  // namespace particleMod
