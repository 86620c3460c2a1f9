/*
 * Gives the HUD's parts their common scale, slides, scene openers and round button.
 */
#include "game/hud/screens/hudParts.h"

#include "core/tables/clientSetting.h"
#include "game/common/mapScenes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"

namespace hud {
namespace {

constexpr Millis slideTime = 300ms;
constexpr auto slideTag = "mainUiEffect";

}  // namespace

double buttonScale() {
    return clientSetting->ui.btnScale;
}

bool isMainMap(const std::string& sceneName) {
    return sceneName == mapScenes::home || sceneName == mapScenes::world;
}

// Cancelling first lets the latest target win: a part called back halfway turns round from where
// it stands.
void slideX(const Object& part, double x) {
    tween::cancel(part);
    tween::to(part, {.time = slideTime, .x = x, .tag = slideTag});
}

void slideY(const Object& part, double y) {
    tween::cancel(part);
    tween::to(part, {.time = slideTime, .y = y, .tag = slideTag});
}

void openScreen(std::string_view sceneName, scenes::Effect effect, Millis time) {
    scenes::showOverlay(sceneName, {.effect = effect, .time = time});
}

// The outer group carries the fixed scale and is what the caller gets; the press handler is bound
// to the inner one, so its effect leaves that scale alone.
Group newRoundButton(const Group& parent, std::string_view frame, Point position, std::function<void()> onPress) {
    const auto holder = display::newGroup(parent, position);
    holder->setScale(buttonScale());
    const auto face = display::newGroup(holder);
    imageMod::create(face, "button", 1, frame);
    gameUiMod2::btnClick(face, std::move(onPress));
    return holder;
}

}  // namespace hud
