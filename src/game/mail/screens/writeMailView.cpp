/*
 * Shows the panel for writing a mail, to one lord or to the whole alliance, and sends it. The
 * typed text lives in `recipient_` and `body_`; the native fields are made later and report their
 * changes to `edit`, which keeps the two stores up to date. Two masks share the job of catching
 * touches outside the fields, one while typing and one while the emoticon picker is open. Sending
 * first drops the keyboard focus, then waits, checks both texts and closes the view once the send
 * succeeds.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/chatContent.h"
#include "game/mail/model/chatText.h"
#include "game/mail/model/mailSend.h"
#include "game/mail/screens/mailDialog.h"
#include "game/mail/screens/panelBlocker.h"
#include "platform/native/textField.h"
#include "platform/owner.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sounds.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/toast.h"

namespace mailDialog {
namespace {

// Counted from the start of the view's 300 ms entrance, so the fields appear when it has almost
// settled. Until then both field handles are empty, which is why they are tested before use.
constexpr Millis fieldsAfter = 250ms;
constexpr Millis sendAfter = 200ms;
constexpr Millis slide = 200ms;
// Used for the lift of the view and for the height of the strip below its foot; the strip has to
// be at least as high as the lift.
constexpr double bodyRaise = 200;
constexpr double pickerHeight = 370;
constexpr double pickerShown = 340;
// Marks the slides that make room for the keyboard, so a new one can cancel the last without
// touching the view's other tweens.
constexpr const char* slideTag = "mail_write_tag";
const Color hintColour = Color::rgb(96, 75, 55);
/// Typed text is light on the dark boxes of the fields.
constexpr int typedColour = 3;
constexpr const char* fieldBox = "assets/unpack/box/mail_write_box.png";
constexpr double fieldBoxCorner = 12;
/// The foot of the board's backdrop.
const Color footGround = Color::rgb(0x21, 0x15, 0x0d);

/// There is one write-mail view at a time.
class WriteMailView : public display::GroupObject {
public:
    // A given name wins over the alliance label. With neither, `recipient_` stays without a value
    // until the player types one.
    void build(const WriteMailOptions& options) {
        options_ = options;
        if (!options.toName.empty())
            recipient_ = options.toName;
        else if (options.isAlliance)
            recipient_ = "联盟全体成员";

        addPanelBlocker(this);
        // Made before the board, so the board is drawn over it.
        addFootBacking();
        board_ = gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = options.bgImgPath, .closeListener = [this] { closeSelf(); }});
        imageMod::create(this, "text", 1, options.titleImg, {HALF_W, 28});
        uiMod::plainText(
            {.parent = this, .x = 40, .y = 190, .str = "收件人 : ", .size = 26, .color = 1, .anchor = Anchor::left});
        recipientBox_ = uiMod::createRegularNinePatchImage({.parent = this,
                                                            .x = 380,
                                                            .y = 190,
                                                            .imgPath = fieldBox,
                                                            .width = 440,
                                                            .height = 64,
                                                            .cornerWidth = fieldBoxCorner,
                                                            .cornerHeight = fieldBoxCorner});
        uiMod::plainText(
            {.parent = this, .x = 40, .y = 270, .str = "正文 : ", .size = 26, .color = 1, .anchor = Anchor::left});
        uiMod::createRegularNinePatchImage({.parent = this,
                                            .x = HALF_W,
                                            .y = 560,
                                            .imgPath = fieldBox,
                                            .width = 580,
                                            .height = 520,
                                            .cornerWidth = fieldBoxCorner,
                                            .cornerHeight = fieldBoxCorner});

        buttons_ = display::newGroup(this);
        myWidget::textButton(
            {.parent = buttons_, .x = 500, .y = 900, .text = "发   送", .onRelease = [this] { pressSend(); }});
        // The two buttons share one place, and `showFaceBtn` keeps exactly one of them visible.
        faceBtn_ = myWidget::createButton({.parent = buttons_,
                                           .x = 110,
                                           .y = 900,
                                           .defaultFile = "btn_expression",
                                           .audioIndex = 3,
                                           .onRelease = [this] { squeezeThen(faceBtn_, [this] { openPicker(); }); }});
        keyboardBtn_ =
            myWidget::createButton({.parent = buttons_,
                                    .x = 110,
                                    .y = 900,
                                    .defaultFile = "btn_keyboard",
                                    .audioIndex = 3,
                                    .onRelease = [this] { squeezeThen(keyboardBtn_, [this] { backToKeyboard(); }); }});
        keyboardBtn_->isVisible = false;

        tween::from(this, {.time = 300ms, .y = SCREEN_H});
        timer::after(this, fieldsAfter, [this] { makeFields(); });
    }

    // The fields are removed before the slide starts, so they are gone while the panel moves down.
    void closeSelf() {
        if (!board_->beginClosing()) return;
        native::dropKeyboardFocus();
        removeFaceMask();
        display::remove(recipientField_);
        display::remove(bodyField_);
        tween::cancel(this);
        // The listener is copied into the callback because `options_` belongs to the view, which
        // `removeSelf` takes away before the listener is called.
        tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this, listener = options_.closeListener] {
                             removeSelf();
                             if (listener) listener();
                         }});
    }

private:
    void squeezeThen(const Object& button, std::function<void()> act) {
        animations::imgBtnEffect(button, owned(this, std::move(act)));
    }

    std::string hint() const { return fmt::format("最多可以输入{}个字", chatMod::getMsgLengthLimit()); }

    // The fields start from the stored texts, so an emoticon picked before they existed is not
    // lost. For the alliance a label replaces the recipient's box and `recipientField_` stays
    // empty.
    void makeFields() {
        if (options_.isAlliance) {
            recipientBox_->isVisible = false;
            uiMod::plainText({.parent = this,
                              .x = 170,
                              .y = 190,
                              .str = "联盟全体成员",
                              .size = 26,
                              .color = 1,
                              .anchor = Anchor::left});
        } else {
            recipientField_ =
                native::newTextField({.parent = this,
                                      .x = 380,
                                      .y = 190,
                                      .width = 420,
                                      .height = 56,
                                      .text = recipient_.value_or(""),
                                      .placeholder = "请输入收件人名称",
                                      .color = uiMod::getNewColorParams(typedColour),
                                      .placeholderColor = hintColour,
                                      .isBold = true,
                                      .listener = [this](const native::EditEvent& e) { edit(e, false); }});
        }
        bodyField_ = native::newTextBox({.parent = this,
                                         .x = HALF_W,
                                         .y = 560,
                                         .width = 550,
                                         .height = 490,
                                         .text = body_.value_or(""),
                                         .placeholder = hint(),
                                         .color = uiMod::getNewColorParams(typedColour),
                                         .placeholderColor = hintColour,
                                         .isBold = true,
                                         .listener = [this](const native::EditEvent& e) { edit(e, true); }});
    }

    // Handles both fields; `isBody` picks the store, the field and whether the view rises.
    void edit(const native::EditEvent& event, bool isBody) {
        auto& stored = isBody ? body_ : recipient_;
        switch (event.phase) {
            case native::EditPhase::began:
                // Has to come before the slide below, because it ends by sliding the view back to
                // 0. The later slide cancels that one through their common tag.
                removeFaceMask();
                showFaceBtn(true);
                addEditMask(isBody);
                // Just the body lifts the view, by 200; the recipient's field is near the top and
                // the view stays at 0.
                slideTo(isBody ? -bodyRaise : 0);
                break;
            case native::EditPhase::editing:
                stored = event.text;
                // A line break typed or pasted into either field ends the editing. The raw text is
                // already stored by then, and the end of editing replaces it with the processed
                // one.
                if (event.text.find_first_of("\r\n") != std::string::npos) native::dropKeyboardFocus();
                break;
            case native::EditPhase::submitted:
            case native::EditPhase::ended: {
                const std::string text = chatMod::replaceFormatChar(event.text);
                stored = text;
                const auto field = isBody ? bodyField_ : recipientField_;
                // The field is written to only when the processed text differs from what it shows.
                if (field && field->text() != text) field->setText(text);
                // The mask of this editing goes, not the one that a field focused by the same touch has laid.
                timer::after(this, 10ms, [mask = std::exchange(editMask_, {})] { display::remove(mask); });
                slideTo(0);
                if (event.phase == native::EditPhase::submitted) native::dropKeyboardFocus();
                break;
            }
        }
    }

    // Lays a nearly invisible mask over the view, so that a touch outside the fields ends the
    // editing.
    void addEditMask(bool isBody) {
        display::remove(editMask_);
        editMask_ = uiMod::createTouchBlocker(this, {HALF_W, HALF_H});
        // Twice the screen's height around its centre, so the mask still covers the whole screen
        // when the view is raised by 200.
        editMask_->setSize({SCREEN_W, SCREEN_H * 2});
        editMask_->alpha = 0.01;
        onTouchEnded(editMask_, [this] {
            native::dropKeyboardFocus();
            showFaceBtn(true);
        });
        // While the body is edited the buttons stay above the mask, so sending and emoticons work
        // with one tap. While the recipient is edited they stay below it, and a tap there just
        // ends the editing.
        if (isBody) buttons_->toFront();
        fieldsToFront();
    }

    /// The native fields stand over every mask of the view, so that a tap on the other field focuses it at once
    /// instead of only ending the editing.
    void fieldsToFront() {
        if (recipientField_) recipientField_->toFront();
        if (bodyField_) bodyField_->toFront();
    }

    /// The board's own ground goes on below its foot, so that raising the view for the keyboard does not bare the
    /// screen it was opened over.
    void addFootBacking() {
        // Centred half its height below the screen's foot, the strip runs from `SCREEN_H` to
        // `SCREEN_H` + 200 and comes into sight only when the view is raised.
        display::newRect(this, {HALF_W, SCREEN_H + bodyRaise / 2}, {SCREEN_W, bodyRaise}, footGround);
    }

    /// A touch that ends on the mask acts, wherever it began.
    static void onTouchEnded(const Shape& mask, std::function<void()> action) {
        mask->onTouch([action = std::move(action)](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended) action();
        });
    }

    // The offset is a position, not a step: 0 is the resting place, so repeated calls do not add
    // up.
    void slideTo(double offset) {
        tween::cancelTag(slideTag);
        tween::to(this, {.time = slide, .y = offset, .tag = slideTag});
    }

    void showFaceBtn(bool shown) {
        faceBtn_->isVisible = shown;
        keyboardBtn_->isVisible = !shown;
    }

    // Swaps the keyboard for the emoticon picker. The mask and the picker are each made only if
    // absent, so a second call does not stack another pair.
    void openPicker() {
        showFaceBtn(false);
        native::dropKeyboardFocus();
        if (!faceMask_) {
            faceMask_ = uiMod::createTouchBlocker(this, {HALF_W, HALF_H});
            faceMask_->setSize({SCREEN_W, SCREEN_H * 2});
            faceMask_->alpha = 0.01;
            onTouchEnded(faceMask_, [this] {
                removeFaceMask();
                showFaceBtn(true);
            });
            // The new mask was laid over everything in the view; the buttons and then the fields
            // are lifted above it again to stay usable.
            buttons_->toFront();
            fieldsToFront();
        }
        slideTo(0);
        if (!picker_) {
            // The picker hangs on the global group and not on the view, so it does not move with
            // the view's slides and has to be removed separately.
            picker_ = chatMod::createExpressionView({.parent = globalGroup(),
                                                     .boxHeight = pickerHeight,
                                                     .selectListener = [this](const chatMod::Emoticon& face) {
                                                         // The emoticon goes into the body as its text form,
                                                         // at the end and not at the cursor. `body_` is
                                                         // changed first, so the choice is kept even when the
                                                         // field does not exist yet.
                                                         body_ = body_.value_or("") + std::string(face.desc);
                                                         if (bodyField_) {
                                                             bodyField_->setText(*body_);
                                                             bodyField_->setSelection(body_->size(), body_->size());
                                                         }
                                                     }});
            // Starts just below the screen and rises until 340 of its box of 370 is in view.
            picker_->y = SCREEN_H;
            tween::to(picker_, {.time = slide, .y = SCREEN_H - pickerShown});
        }
    }

    // The picker is sent away before the field takes the focus, and the cursor goes to the end so
    // that typing continues after the last emoticon.
    void backToKeyboard() {
        showFaceBtn(true);
        removeFaceMask();
        if (bodyField_) {
            bodyField_->focus();
            const auto end = bodyField_->text().size();
            bodyField_->setSelection(end, end);
        }
    }

    // Both handles are emptied at once while the objects go later, so `openPicker` can make new
    // ones right away.
    void removeFaceMask() {
        if (faceMask_) {
            // The mask's own touch handler calls this method, so the mask is removed a moment
            // later and not while its handler is running.
            timer::after(this, 10ms, [mask = faceMask_] { display::remove(mask); });
            faceMask_ = {};
        }
        if (picker_) {
            // The callback keeps its own copy of the handle, as `picker_` is emptied before the
            // slide ends.
            tween::to(picker_,
                      {.time = slide, .y = SCREEN_H, .onComplete = [picker = picker_] { display::remove(picker); }});
            picker_ = {};
        }
        slideTo(0);
    }

    void pressSend() {
        native::dropKeyboardFocus();
        // Dropping the focus ends any editing, and the wait lets that last event store the
        // processed text before it is read here.
        timer::after(this, sendAfter, [this] {
            // The recipient is checked before the body, and the first refusal is shown alone and
            // stops the sending. The dereferences after the loop rely on a text without a value
            // being refused here.
            for (const auto& [label, text] : {std::pair{"收件人", &recipient_}, {"内容", &body_}}) {
                if (const auto why = mailSend::refusal(label, *text)) return gameUiMod::showMsgPopup(*why);
            }
            // The view closes only in this callback, so until then the typed texts remain on
            // screen.
            mailSend::send(*recipient_, *body_, options_.isAlliance, owned(this, [this] {
                closeSelf();
                gameUiMod::showMsgPopup("发送成功");
            }));
        });
    }

    // Covers a view that is removed without `closeSelf`: the picker is not its child and would
    // otherwise stay on screen.
    void release() override {
        display::remove(picker_);
        picker_ = {};
    }

    WriteMailOptions options_;
    // No value means that nothing was given or typed yet, which differs from a text that was typed
    // and then cleared.
    std::optional<std::string> recipient_;
    std::optional<std::string> body_;
    Group recipientBox_;
    Group buttons_;
    ImageButton faceBtn_;
    ImageButton keyboardBtn_;
    native::TextField recipientField_;
    native::TextField bodyField_;
    // Present while a field is being edited; `faceMask_` is its counterpart while the picker is
    // open. Each is removed by its own path, so one can go while the other is being laid.
    Shape editMask_;
    Shape faceMask_;
    Group picker_;
    Board board_;
};

}  // namespace

// Returns no handle: the view hangs on the global group and removes itself in `closeSelf`.
void createWriteMailView(const WriteMailOptions& options) {
    display::make<WriteMailView>(globalGroup(), options);
}

}  // namespace mailDialog
