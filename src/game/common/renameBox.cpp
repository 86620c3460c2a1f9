/*
 * Opens the popup in which the lord's name is changed. The text, typed or rolled with the dice, is
 * checked by objectionTo when the button is tapped, then has its characters replaced and goes to
 * roleChanges. One ChangeCost serves the price line, the look of the button and the choice of
 * paying with the item, so the three rest on the same rule.
 */
#include "game/common/renameBox.h"

#include "core/common/text.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/common/changeCost.h"
#include "game/common/dialogParts.h"
#include "game/common/inputBox.h"
#include "game/common/mapScenes.h"
#include "game/common/randomName.h"
#include "game/mail/model/chatText.h"
#include "game/role/model/roleChanges.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace gameUiMod2 {
namespace {

using namespace dialogParts;

constexpr double fieldY = 535;

// Returns the message for the first rule that the name breaks, or nothing if it may be sent. The
// test for emptiness must come first, because the search for a non-space finds nothing in an empty
// name either and would give the wrong message.
std::optional<std::string> objectionTo(const std::string& name) {
    if (name.empty()) return "输入内容不能为空";
    if (name.find_first_not_of(' ') == std::string::npos) return "输入内容不能全为空格";
    // The width is rounded up to an even number before the comparison. With the default limit of
    // 12, a width of 11 counts as 12 and passes, while 13 counts as 14 and is refused.
    const int pairs = (common::wlen(name) + 1) / 2;
    if (2 * pairs > getSettingMod::getEnvCfg("MaxNicknameLength", 12)) return "字数超出上限";
    return {};
}

void rename(const std::string& name, bool usesItem, const PopupBox& box, const std::function<void()>& finishListener) {
    // The box stays open until the callback runs, so the typed name is not lost before that. The
    // listener is called last, after the box is gone, and may be empty.
    roleChanges::rename(name, usesItem, [box, finishListener] {
        gameUiMod::showMsgPopup("改名成功！");
        box->removeGroup();
        if (finishListener) finishListener();
    });
}

void addDice(const Group& box, const InputBox& input) {
    const auto dice = display::newGroup(box, {508, fieldY});
    const auto face = display::newImage(dice, "assets/unpack/button/btn_dice.png");
    btnClick(dice, [input] {
        // Only fills the field: a rolled name can still be edited and passes the same checks as a
        // typed one.
        input->setText(randomName::getName());
        input->inputField->setTextColor(uiMod::getNewColorParams(uiMod::palette::disabled));
    });
    // Swaps the picture on the inner image only, so the group that takes the tap stays the same.
    // The `_over` picture shows during the touch and the plain one returns when the touch is over.
    dice->onTouch([face](const TouchEvent& event) {
        face->setFrame(display::Frame::ofFile(event.isOver() ? "assets/unpack/button/btn_dice.png"
                                                             : "assets/unpack/button/btn_dice_over.png"));
    });
}

}  // namespace

void roleRenameBox(std::function<void()> finishListener) {
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 450, .titleText = "城主改名"});
    addCaption(box, {HALF_W, 405}, "点击下方输入昵称", 26, headingColor);
    uiMod::plainText({.parent = box,
                      .x = HALF_W,
                      .y = 455,
                      .str = "城主名称必须由中文，字母或数字组成",
                      .size = 22,
                      .color = shortColor,
                      .width = 450,
                      .align = Align::center});
    const auto background = imageMod::create(box, "box", 2, "input_bg_box", {280, fieldY});
    background->setSize({350, 60});
    const auto input = createCommonInputBox({.parent = box, .imgChat = background, .txtColor = 15});
    addDice(box, input);

    const ChangeCost cost{roleChanges::renameItem, "RenameCost"};
    cost.addLine(box, {HALF_W, 640}, {.item = bodyColor, .enough = enoughColor, .lacking = shortColor});
    // The checks see the text as typed; characters are replaced only in what is sent. A refused
    // name leaves the box and its text as they are. Whether the item pays is asked at the tap,
    // whereas the grey look of the button is settled when the box is built.
    const auto submit = [box, input, cost, finishListener] {
        if (const auto objection = objectionTo(input->text())) return gameUiMod::showMsgPopup(*objection);
        rename(chatMod::replaceCharFunc(input->text()), cost.usesItem(), box, finishListener);
    };
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = 712,
                          .text = "改   名",
                          .isInk = myWidget::Backing::ink,
                          .isGray = !cost.isAffordable(),
                          .onRelease = submit});
}

}  // namespace gameUiMod2
