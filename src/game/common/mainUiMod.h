#pragma once

#include <optional>

#include "base/time.h"
#include "game/common/mapScenes.h"
#include "platform/display.h"

/// The head-up display that the six map scenes share. It is built once for each login, and each scene takes it over.
namespace mainUiMod {

struct MainUiOptions {
    /// The scene that takes the HUD over; it is put on top of what that holds.
    Group parent;
    /// Whether a new HUD starts the chat line's refresh. One that is taken over always does.
    bool isChatTimer = true;
    /// The period of that refresh when the HUD is taken over; absent for the usual one.
    std::optional<Millis> chatUpdateTime;
};

/// What the scenes and the other features reach of the HUD.
class MainUiObject : public display::GroupObject {
public:
    /// Over the map and under every part of the HUD: for the weather's front layer.
    Group bottomGroup;

    /// Shows or hides the side columns, and the top bar but for its resources and VIP mark.
    virtual void show(bool isShown) = 0;
    /// Lays the parts out for the current scene.
    virtual void change() = 0;
    /// For a scene that begins to hide.
    virtual void removeChatTimer() = 0;
    /// Draws the lord's portrait anew.
    virtual void updateHeadImg() = 0;
    /// Draws the task bar anew.
    virtual void updateTaskPanel() = 0;
    /// Whether a gift pack is on offer.
    virtual bool isGiftShown() const = 0;
};

}  // namespace mainUiMod

using MainUi = Shared<mainUiMod::MainUiObject>;

namespace mainUiMod {

/// For a map scene's `willShow`.
MainUi createMainUi(const MainUiOptions& options);
/// Empty unless the current scene holds the HUD.
MainUi currentMainUi();
/// Hides or shows the invitation to join an alliance.
void updateEnterAllianceIcon(bool hasJoined);
/// At logout.
void clean();

}  // namespace mainUiMod
