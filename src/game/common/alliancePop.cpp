/*
 * Shows the invitation to join an alliance: a mask, a picture with a row of reward icons, and two
 * buttons. Both buttons end in the same `close`, which removes the popup and then calls the
 * listener; joining may open the alliance list as well. Only the picture and what lies on it zoom
 * in, while the mask stays as it is.
 */
#include "game/common/alliancePop.h"

#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/headMod.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/toast.h"

namespace gameUiMod {
namespace {

// Each configured row is read as item type, id and count, in that order. The centres advance by
// 150, so three rewards lie at x 150, 300 and 450 on one line, which does not wrap.
void addRewards(const Group& parent) {
    Point place{150, HALF_H + 100};
    for (const auto& reward : getSettingMod::getEnvCfg<std::vector<std::vector<int>>>("AllianceMailAttachment")) {
        headMod::newItemIcon({.parent = parent,
                              .x = place.x,
                              .y = place.y,
                              .itemType = static_cast<enums::goodsType>(nth(reward, 1)),
                              .itemId = nth(reward, 2),
                              .count = nth(reward, 3),
                              .width = 120,
                              .height = 120});
        sprNewMod::playSprite(parent, "box_light", place, {.time = 1s, .loopCount = 0, .removeAtEnd = false})
            ->setScale(2);
        place.x += 150;
    }
}

void openAllianceList() {
    allianceMod::unorganizedScene.show({.tag = "join"}, {.effect = scenes::Effect::fromBottom, .time = 400ms});
}

}  // namespace

void createAlliancePop(bool noJoinScreen, std::function<void()> closeListener, const Group& parent) {
    const auto popup = display::newGroup(parent ? parent : globalGroup());
    uiMod::createMaskLayer({.parent = popup});
    const auto zoomed = display::newGroup(popup, SCREEN_CENTER);
    // The shift by half a screen cancels the centring of `zoomed`. Children can therefore use
    // plain screen coordinates, while the zoom still spreads from the middle of the screen.
    const auto content = display::newGroup(zoomed, {-HALF_W, -HALF_H});
    display::newImage(content, "assets/unpack/box/box_enter_alliance.png", SCREEN_CENTER);
    addRewards(content);

    // The removal waits 20 ms, so the button's own handler has returned before its popup goes. The
    // listener runs after the removal and finds the popup gone.
    const auto close = [popup, closeListener] {
        timer::after(popup, 20ms, [popup, closeListener] {
            popup->removeSelf();
            if (closeListener) closeListener();
        });
    };
    // `close` only starts the timer, so the list is asked for before the popup is removed and
    // before the listener runs.
    const auto join = [close, noJoinScreen] {
        close();
        if (!noJoinScreen) openAllianceList();
    };
    myWidget::closeButton(content, {SCREEN_W - 20, 250}, close, Anchor::right);
    myWidget::textButton({.parent = content,
                          .x = HALF_W,
                          .y = HALF_H + 400,
                          .text = "加   入",
                          .size = 24,
                          .color1 = 2,
                          .onRelease = join});
    zoomIn(zoomed, 400ms);
}

}  // namespace gameUiMod
