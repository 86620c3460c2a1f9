/*
 * Builds panels that wait one screen height below and slide up into place, then slide back down
 * and remove themselves. Opening creates the panel in the global group, where build() sets up the
 * mask, board and title before starting the tween. The board's close button leads to close(),
 * which tells the owner first and moves the panel afterwards. Helpers add a footed list and a name
 * line with an optional badge.
 */
#include "game/alliance/screens/slidePanel.h"

#include "core/globals.h"
#include "game/common/shineEffects.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace allianceSlidePanel {

constexpr Millis slideTime = 300ms;

void PanelObject::build(const Options& options) {
    y = SCREEN_H;
    uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
    board_ = gameUiMod::createBoardBg(
        {.parent = this, .bgImgPath = options.bgImgPath, .titleBgPath = options.titleBgPath, .closeListener = [this] {
             close();
         }});
    if (!options.titleImg.empty()) imageMod::create(this, "text", 1, options.titleImg, {HALF_W, 28});
    gameUiMod::createDialogLight(this, 150);
    onClose = options.onClose;
    tween::to(this, {.time = slideTime, .y = 0});
}

void PanelObject::close() {
    // A second press during the slide stops here, so onClose and the removal are not started
    // twice.
    if (!board_->beginClosing()) return;
    onClose();
    // Closing may begin while the panel is still sliding up; two tweens would then pull y in
    // opposite directions.
    tween::cancel(this);
    tween::to(this, {.time = slideTime, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
}

EffectScrollView PanelObject::addListOverFoot(double top) {
    display::newImageRect(this, "assets/unpack/bg/alliance_main_bottom_bg.jpg", {SCREEN_W, 150},
                          {HALF_W, SCREEN_H - 75});
    // The bar covers the lowest 150 and the list ends 160 above the foot, which leaves a gap of
    // 10.
    return myWidget::customScrollView(
        {.parent = this, .left = 0, .top = top, .height = SCREEN_H - top - 160, .horizontalScrollDisabled = true});
}

SlidePanel open(const Options& options) {
    return display::make<PanelObject>(globalGroup(), options);
}

void addLordName(const Group& parent, Point left, const LordLines& lord, int color) {
    double x = left.x;
    if (lord.vipLv > 0 && lord.vipIsActive == 1) {
        imageMod::create(parent, "other", 1, "vip", {x + 32, left.y});
        uiMod::numberUsingImage({.parent = parent, .x = x + 66, .y = left.y, .value = lord.vipLv, .set = "num_vip"});
        // The badge takes 100 of width: from x = 50 it stands at 82, its number at 116 and the
        // name at 150. Without it the name starts at 50.
        x += 100;
    }
    uiMod::strokeText({.parent = parent,
                       .x = x,
                       .y = left.y,
                       .str = lord.name,
                       .size = 24,
                       .color1 = color,
                       .color2 = 12,
                       .anchor = Anchor::left});
}

}  // namespace allianceSlidePanel
