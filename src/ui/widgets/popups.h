#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "platform/text.h"

namespace gameUiMod {

inline constexpr double popupWidth = 584;

struct PopupBoxOptions {
    /// Closing removes this group too, so pass the dialog's own container or nothing.
    Group parent;
    double x = HALF_W;
    double y = HALF_H;
    double height = 394;
    std::string titleText;
    /// A picture file as the title.
    std::string titlePath;
    bool isNeedMask = true;
    /// Of the mask: anything from 0.1 up is drawn as 0.7.
    double alpha = 0.7;
    bool isNeedTitleBg = true;
    std::function<void()> closeListener;
    /// Where the options were written: the function that opens the popup, kept to tell one popup from another.
    std::source_location openedAt = std::source_location::current();
};

/// The frame of a small dialog: mask, box, title and close button. Its coordinates are the screen's, so it can hold
/// the dialog's content.
class PopupBoxObject : public display::GroupObject {
public:
    Image imgTitleBg;
    display::Callback<void()> closeListener{this};

    void build(const PopupBoxOptions& options);
    /// In the next frame calls `closeListener` and removes the dialog. Only the first call counts, and from it on the
    /// dialog hears no touches.
    void removeGroup();
    bool isClosing() const { return isClosing_; }
    /// Where the options of the popup were written.
    const std::source_location& openedAt() const { return openedAt_; }

private:
    std::source_location openedAt_;
    bool removesParent_ = false;
    bool isClosing_ = false;
};

struct BubblePopupOptions {
    /// Absent: `globalGroup`.
    Group parent;
    double y = HALF_H;
    /// The box is `popupWidth` wide, whatever its content.
    double height = 500;
    std::string title;
    /// With a title, the content lies this much lower.
    double titlePadding = 50;
    /// The content, laid out about the screen's centre. It may also be added to `content()` afterwards.
    Group showG;
    bool needBg = true;
    /// Touches never close it.
    bool notClose = false;
    double alpha = 0.7;
    /// Called once the popup has gone.
    std::function<void()> closeFunc;
    /// Where the options were written: the function that opens the popup, kept to tell one popup from another.
    std::source_location openedAt = std::source_location::current();
};

/// A box that pops in, and closes on any touch that its content does not take.
class BubblePopupObject : public display::GroupObject {
public:
    display::Callback<void()> closeFunc{this};

    void build(const BubblePopupOptions& options);
    const Group& content() const { return content_; }
    /// Whether a touch would close it now.
    bool isShow() const { return isShow_; }
    /// Does what a touch on the mask does.
    void maskListener();
    /// Closes it in any case. Only the first call counts, and from it on the popup hears no touches.
    void removeGroup(std::function<void()> onComplete = {});
    /// Where the options of the popup were written.
    const std::source_location& openedAt() const { return openedAt_; }

private:
    std::source_location openedAt_;
    Group box_;
    Group content_;
    bool isShow_ = false;
    bool isClosing_ = false;
};

/// The lines of a dialog's content.
enum class LineAlign { centred = 1, left = 2 };

struct ConfirmDialogOptions {
    /// Absent: `globalGroup`.
    Group parent;
    std::string title = "提 示";
    std::string content = "命运之门已经打开";
    /// Shown instead of `content`, in the screen's coordinates.
    Group showG;
    std::string okText = "确   定";
    bool haveCancel = true;
    bool haveClose = true;
    /// The OK button is grey and inert.
    bool isGray = false;
    /// The box is always `popupWidth` wide.
    double height = 391;
    /// A picture file instead of the box.
    std::string imgPath;
    double btnDeltaY = 0;
    /// Of the content: its font size, the cells to a line, and how its lines lie.
    double size = 28;
    int cut = 20;
    LineAlign alignType = LineAlign::centred;
    std::function<void()> okListener;
    /// For the cancel and close buttons.
    std::function<void()> cancelListener;
    /// Where the options were written: the function that opens the popup, kept to tell one popup from another.
    std::source_location openedAt = std::source_location::current();
};

/// Each button calls its listener, and the dialog closes in the next frame. The first answer is the only one.
class ConfirmDialogObject : public display::GroupObject {
public:
    void build(const ConfirmDialogOptions& options);
    void clear() { removeSelf(); }
    /// Where the options of the popup were written.
    const std::source_location& openedAt() const { return openedAt_; }

private:
    std::source_location openedAt_;
    void addLines(const ConfirmDialogOptions& options);
    void addButtons(const ConfirmDialogOptions& options, const Bounds& box);
    std::function<void()> answering(std::function<void()> listener);

    bool isAnswered_ = false;
};

}  // namespace gameUiMod

using PopupBox = Shared<gameUiMod::PopupBoxObject>;
using BubblePopup = Shared<gameUiMod::BubblePopupObject>;
using ConfirmDialog = Shared<gameUiMod::ConfirmDialogObject>;

namespace gameUiMod {

PopupBox createPopupBoxBg(const PopupBoxOptions& options);
BubblePopup showBubblePopup(const BubblePopupOptions& options);
ConfirmDialog showConfirmDialog(const ConfirmDialogOptions& options);

}  // namespace gameUiMod
