/*
 * Builds the settings tab as a column of rows, each with an icon, a label and a control. The sound
 * row writes the volume to the local config and to the audio layer. The gift code row opens a
 * popup that passes the typed text to giftCode::redeem, and it is left out when
 * runtime::appleVerify is set.
 */
#include "game/role/screens/roleLabelDialog.h"

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/storage/gLocalConfig.h"
#include "game/common/dialogParts.h"
#include "game/common/inputBox.h"
#include "game/role/model/giftCode.h"
#include "platform/audio.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"

namespace roleLabelDialog {
namespace {

using namespace dialogParts;

constexpr double firstRowY = 262;
constexpr double rowStep = 105;
constexpr double buttonX = 508;

// Places the row by counting the tab's children before the new one is added: the first row lands
// at 262 + 0 * 105 = 262, the second at 367. This holds while the tab has rows as its sole direct
// children, so anything else added to the tab would push later rows down.
Group addEntry(const Group& tab, const char* icon, const char* text) {
    const Group row = display::newGroup(tab, {0, firstRowY + tab->numChildren() * rowStep});
    uiMod::createRegularNinePatchImage({.parent = row, .x = HALF_W, .width = 600, .height = 96});
    imageMod::create(row, "icon", 1, icon, {86, 0})->setSize({68, 68});
    addLabel(row, {140, 0}, text, 28, headingColor);
    return row;
}

// Two buttons share one spot and exactly one is visible. The visible label tells the present
// state, and releasing it switches to the other.
void addSoundSwitch(const Group& row) {
    const auto on = myWidget::textButton({.parent = row, .x = buttonX, .text = "已开启", .scaleNum = 2});
    const auto off =
        myWidget::textButton({.parent = row, .x = buttonX, .text = "已关闭", .isRed = true, .scaleNum = 2});
    const auto show = [on, off] {
        // Just a volume of exactly 1 counts as on. A stored 0.5 would show the off button, and
        // releasing that sets the volume to 1.
        on->isVisible = gLocalConfig::data.volume == 1;
        off->isVisible = !on->isVisible;
    };
    const auto setVolume = [show](double volume) {
        // The config must be written before show(), which reads the volume back from it to choose
        // the button.
        gLocalConfig::data.volume = volume;
        audio::setMasterVolume(volume);
        gLocalConfig::save();
        show();
    };
    on->onRelease = [setVolume] { setVolume(0); };
    off->onRelease = [setVolume] { setVolume(1); };
    show();
}

void showGiftCodePopup() {
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 450, .titleText = "兑换码"});
    addCaption(box, {HALF_W, 420}, "点击下方输入礼包码", 28, headingColor);
    addCaption(box, {HALF_W, 600}, "城主，输入礼包兑换码就可以领取超值大礼包哦！", 22, shortColor);
    const Image well = imageMod::create(box, "box", 2, "input_bg_box", {HALF_W, 505});
    well->setSize({440, 60});
    const auto input = gameUiMod2::createCommonInputBox({.parent = box, .imgChat = well});
    // The text is read when the button is released, so it is what the player has typed by then. It
    // is passed on unchecked, and the popup is not closed here.
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = 705,
                          .text = "兑   换",
                          .isInk = myWidget::Backing::ink,
                          .onRelease = [input] { giftCode::redeem(input->text()); }});
}

}  // namespace

Group create(const Group& parent) {
    const Group tab = display::newGroup(parent);
    addSoundSwitch(addEntry(tab, "chat_icon_system_1", "音效"));
    if (runtime::appleVerify) return tab;
    myWidget::textButton({.parent = addEntry(tab, "cdkeyIcon", "兑换码"),
                          .x = buttonX,
                          .text = "兑   换",
                          .scaleNum = 2,
                          .onRelease = showGiftCodePopup});
    return tab;
}

}  // namespace roleLabelDialog
