#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace uiMod {

enum class PromptTouch { blocked, canTouch };

/// One line above everything for 1.2 s: how the `Info` of a refused request is shown.
void prompt(std::string text, PromptTouch touch = PromptTouch::blocked, double y = HALF_H - 200);

}  // namespace uiMod

namespace gameUiMod {

struct MsgPopupOptions {
    std::string text = "我可没时间陪你玩游戏";
    double posy = HALF_H - 200;
    Millis showTime = 1500ms;
    Millis delay{};
    /// The background, a frame of that "box" sheet.
    int packIndex = 1;
    std::string bgName = "box_tips_1";
    /// Shown instead of the text, with its origin in the middle.
    Group showGroup;
    bool canTouch = true;
};

/// A message that zooms in, stands, and rises away.
void showMsgPopup(const MsgPopupOptions& options);

void showMsgPopup(const std::convertible_to<std::string_view> auto& text) {
    showMsgPopup(MsgPopupOptions{.text = std::string(text)});
}

struct ImgPopupOptions {
    Group popupGroup;
    double y = HALF_H;
    bool canTouch = true;
    Millis zoomTime = 500ms;
};

/// Shows any group for a moment, and removes it.
void showImgPopup(const ImgPopupOptions& options);

/// How popups arrive: from small and faint, overshooting a little.
void zoomIn(const Object& popup, Millis time, Millis delay = {});

}  // namespace gameUiMod
