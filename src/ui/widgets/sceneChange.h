#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/mapGroup.h"

namespace gameUiMod {

/// A second base for the scenes that have a map, through which the scene change zooms it.
class MapScene {
public:
    Shared<myWidget::MapGroup> mapBgGroup;

    virtual ~MapScene() = default;
    /// The map is about to zoom out, because the scene is being left.
    virtual void viewEfffectClean() {}
};

/// The map is empty for a scene that has none.
using MapListener = std::function<void(const Shared<myWidget::MapGroup>& map)>;

/// Goes to a full scene behind the clouds. `listener` hears when the new map has zoomed in, unless the scene skips
/// that.
void changeEffect(std::string sceneName, std::any params = {}, MapListener listener = {});

/// Every scene that `changeEffect` may enter calls this when it is shown, to part the clouds. It does nothing when the
/// scene was entered in another way. `mapSize` replaces the map's own size in the zoom.
void scaleEffectFunc(bool skipZoom = false, std::optional<Size> mapSize = {});

/// Removes the clouds and forgets a change under way, at logout.
void cleanChangeEffect();

struct ViewScaleOptions {
    Shared<myWidget::MapGroup> view;
    double scaleNum = 1;
    /// Starts at `scaleNum` and comes back, instead of going there.
    bool from = false;
    Millis time = 500ms;
    /// The point of the screen to zoom about.
    double targetX = HALF_W;
    double targetY = HALF_H;
    std::optional<Size> size;
    MapListener listener;
};

/// Zooms a map so that it keeps covering the screen, and blocks touches meanwhile.
void viewScaleEffect(const ViewScaleOptions& options);

}  // namespace gameUiMod
