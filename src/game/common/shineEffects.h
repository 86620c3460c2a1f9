#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

/// Decorations that run until their group is removed. The caller places them.
namespace gameUiMod {

class ShineObject : public display::GroupObject {
public:
    /// Stops it where it stands. Removal does so too.
    void removeEffect();
    void clean() { removeSelf(); }
};

}  // namespace gameUiMod

using Shine = Shared<gameUiMod::ShineObject>;

namespace gameUiMod {

/// Rays that burst from the origin; their tweens carry `tag`.
Shine createRayLine(const Group& parent, Point position = {}, const std::string& tag = {});

/// A hidden object of the caller's, and what starts its own animations.
struct Reveal {
    Object object;
    std::function<void()> playAllAnim;
};

/// The title of raised alliance techniques, after which the objects appear one by one.
Shine createTechShineEffect(const Group& parent, Point position, std::vector<Reveal> revealList);

struct RoleShineOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// Shown instead of the lord's figure.
    std::string imgPath;
    bool hideRays = false;
};

/// The lord in light, over a plate 60 points below the origin on which the caller puts its title.
Shine createRoleShineEffect(const RoleShineOptions& options);

/// Stars that rise from about 170 to 10 points below the origin. Cancelling the tag stops all that carry it.
Group starEffect(const Group& parent, Point position = {}, const std::string& tag = "starEffect");

/// A glow and a candle at each edge of the screen, at the height `y`.
Group createDialogLight(const Group& parent, double y = 0);

/// The column of light behind a tag of the home or inn map.
Group homeRankBuildingParticleEffect(const Group& parent, Point position = {});

}  // namespace gameUiMod
