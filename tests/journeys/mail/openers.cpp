/*
 * Covers the screen with one sheet that holds the split text and the emoticon picker; choosing a
 * face shows its description in a popup.
 */
#include "tools/drive/openers.h"
#include "core/globals.h"
#include "game/common/chatContent.h"
#include "platform/shapes.h"
#include "ui/widgets/toast.h"

namespace {

const drive::Opener chatText{
    "chatText", [](const Value& params) {
        const auto sheet = display::newGroup(globalGroup());
        // Goes into the sheet first, so that it lies beneath the text and the picker.
        display::newRect(sheet, SCREEN_CENTER, SCREEN_SIZE, Color::rgb(236, 222, 190));
        chatMod::createContentGroup(
            {.parent = sheet, .x = 100, .y = 200, .tSplitMsg = chatMod::splitStrMsg(params["text"].asText())});
        const auto announce = [](const chatMod::Emoticon& face) { gameUiMod::showMsgPopup(std::string(face.desc)); };
        chatMod::createExpressionView({.parent = sheet, .selectListener = announce})->y = SCREEN_H - 300;
    }};

}  // namespace
