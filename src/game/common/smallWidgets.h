#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"

namespace gameUiMod {

/// What an empty list shows; `fill` replaces every "#" in the tip's body.
Group createNullViewTips(const Group& parent, int tipNumber, Point position = SCREEN_CENTER,
                         const std::optional<std::string>& fill = {});

struct DurabilityOptions {
    Group parent;
    double x = 0;
    double y = 0;
    std::int64_t current = 0;
    std::int64_t total = 0;
    double size = 18;
    bool hideLabel = false;
};

/// "耐久 : 350/500", centred, with the first number red below the total.
Group createDurableStrokeText(const DurabilityOptions& options);

struct StoneButtonOptions {
    Group parent;
    double x = 0;
    double y = 0;
    std::string label;
    bool isGray = false;
    std::function<void()> onRelease;
};

Group createStoneButton(const StoneButtonOptions& options);

/// Slides the HUD's panels out of view, or back.
void mainUiGroupEffect(bool slideOut);

}  // namespace gameUiMod
