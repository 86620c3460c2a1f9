#pragma once

#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/scene.h"

/// What the parts of the HUD have in common.
namespace hud {

/// The middle of the column of round buttons at the right edge.
inline constexpr double rightColumnX = SCREEN_W - 56;

/// Of the round buttons.
double buttonScale();
/// The home city and the world map, which alone show the top bar and the queues.
bool isMainMap(const std::string& sceneName);

void slideX(const Object& part, double x);
void slideY(const Object& part, double y);

/// Shows a modal overlay for one of the HUD's buttons, whose tap a screen not built yet answers.
template <class Params>
void openScreen(const scenes::Door<Params>& door, scenes::Effect effect, Millis time, Params params = {}) {
    door.show(std::move(params), {.effect = effect, .time = time});
}
/// The same for a screen that has no door yet.
void openScreen(std::string_view sceneName, scenes::Effect effect, Millis time);

/// A round picture of the "button" sheet that shrinks while it is pressed.
Group newRoundButton(const Group& parent, std::string_view frame, Point position, std::function<void()> onPress);

}  // namespace hud
