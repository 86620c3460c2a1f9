#pragma once

#include <functional>
#include <vector>

#include "platform/display.h"

namespace homeMapScene {

class MapWidget;
class CollectAllButton;

/// The tags over the buildings that tell what the player can do now. They stop when they are removed.
class WidgetLayer : public display::GroupObject {
public:
    /// `checkHarvests` makes the harvest badges appear together with the collect-all button.
    void build(std::function<void()> checkHarvests);
    void updateUi();
    /// Asks at once whether anything can be harvested, which the updates do only now and then.
    void refreshCollectAll();

private:
    std::vector<Shared<MapWidget>> widgets_;
    Shared<CollectAllButton> collectAll_;
};

}  // namespace homeMapScene
