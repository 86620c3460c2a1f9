/*
 * Builds the founding form, slides it up from below the screen and carries an entry through to a
 * founded alliance. submit() checks the three texts, hides the fields behind a cost dialog and,
 * once confirmed, passes the texts to send(). The reply leads either to founded(), which closes
 * the form and moves to the alliance scene, or to mark(), which shows which names are taken and
 * leaves the form open. One index runs through the field table, the limits, the input boxes and
 * the texts sent, so their order must stay the same.
 */
#include "game/alliance/screens/createAllianceDialog.h"

#include <fmt/format.h>

#include <array>

#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceNaming.h"
#include "game/common/costDialog.h"
#include "game/common/inputBox.h"
#include "game/common/mainUiMod.h"
#include "game/common/mapScenes.h"
#include "game/mail/model/chatText.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace createAllianceDialog {
namespace {

constexpr Millis slideTime = 300ms;
constexpr Millis fieldDelay = 25ms;
// Values of the reply's Stat. They must stay consecutive, because mark() tests for the range from
// nameTaken to bothTaken.
constexpr int nameTaken = 1;
constexpr int shortNameTaken = 2;
constexpr int bothTaken = 3;
constexpr int freeColor = 6;
constexpr int takenColor = 8;

// The label is drawn above the box, while word goes to the naming check for its refusal. isBig
// marks the manifesto: it selects the big input box, lets the form move for it and switches off
// the last flag of the naming check.
struct Field {
    const char* label;
    const char* word;
    double y;
    double height;
    bool isBig;
};
// The order is fixed as name, short name, manifesto. send() passes the texts on by position, and
// the first two entries are the ones that have a mark.
constexpr std::array fields{Field{"联盟名称", "名称", 250, 56, false}, Field{"联盟简称", "简称", 380, 56, false},
                            Field{"联盟宣言", "宣言", 510, 200, true}};

class CreateForm : public display::GroupObject {
public:
    void build() {
        // Starts one screen height down; the tween at the end of build() brings the form up to 0.
        y = SCREEN_H;
        swallowInput();
        board_ = gameUiMod::createBoardBg({.parent = this, .closeListener = [this] { close(); }});
        imageMod::create(this, "text", 1, "text_title_create_alliance", {HALF_W, 28});
        const auto limits = allianceNaming::limits();
        // Must be filled before addField() runs, since the hint in each box quotes its limit.
        limits_ = {limits.name, limits.shortName, limits.notice};
        for (std::size_t i = 0; i < fields.size(); ++i) addField(i);
        addCost();
        tween::to(this, {.time = slideTime, .y = 0});
    }

    // Boxes may be missing: they are created shortly after the form and are emptied again by
    // removeInputFields().
    void setFieldsVisible(bool visible) {
        for (const auto& input : inputs_) {
            if (input) input->isVisible = visible;
        }
    }

    /// The form stays, without its fields.
    void removeInputFields() {
        // Each handle is cleared after its box is removed, so a second call does nothing and
        // typed() then reads an empty string. Both close() and the surrounding overlay can come
        // here.
        for (auto& input : inputs_) {
            if (input) input->removeSelf();
            input = {};
        }
    }

private:
    void addField(std::size_t index) {
        const auto& field = fields[index];
        uiMod::strokeText({.parent = this,
                           .x = 60,
                           .y = field.y,
                           .str = field.label,
                           .size = 26,
                           .color1 = 1,
                           .color2 = 12,
                           .anchor = Anchor::left});
        // The box's centre, with its top edge 40 below the label's height. For the name this is
        // 250 + 40 + 28 = 318, and for the manifesto 510 + 40 + 100 = 650.
        const double boxY = field.y + 40 + field.height / 2;
        uiMod::createRegularNinePatchImage({.parent = this,
                                            .x = HALF_W,
                                            .y = boxY,
                                            .imgPath = "assets/unpack/box/alliance_input.png",
                                            .width = 520,
                                            .height = field.height,
                                            .cornerWidth = 12,
                                            .cornerHeight = 12});
        // The field takes the place of this area, which the nine-slice box draws around.
        const auto box = display::newRect(this, {HALF_W, boxY}, {520, field.height}, Color::rgb(0, 0, 0, 0));
        // There are two marks, for the name and the short name; the manifesto at index 2 gets
        // none, as it cannot be taken. They stay hidden until a reply refuses the names.
        if (index < marks_.size()) {
            marks_[index] = uiMod::plainText(
                {.parent = this, .x = 580, .y = field.y, .str = "", .size = 22, .anchor = Anchor::right});
            marks_[index]->isVisible = false;
        }
        const std::string hint = fmt::format(" 最多{}个字", limits_[index]);
        // Runs after addField() has returned, so the box and the hint are captured by value.
        timer::after(this, fieldDelay, [this, index, box, hint] {
            // The manifesto's box receives the form as the group to move, with an offset of -200;
            // the other two pass an empty group and leave the form in place.
            inputs_[index] = gameUiMod2::createCommonInputBox({.parent = this,
                                                               .imgChat = box,
                                                               .defaultText = hint,
                                                               .isBigBox = fields[index].isBig,
                                                               .txtColor = 10,
                                                               .moveGroup = fields[index].isBig ? self() : Group(),
                                                               .move_y = -200});
        });
    }

    // The base class hands out its own pointer type, so it is cast to the group type that the
    // tween and the input box take. The form must already be held by a shared pointer, as it is
    // when made through display::make.
    Group self() { return std::static_pointer_cast<display::GroupObject>(shared_from_this()); }

    void addCost() {
        const auto price = allianceMod::creationPrice();
        // Kept so that the cost dialog in submit() asks for the same amount as is shown here.
        cost_ = price.amount;
        const auto held = logicMod::heldOf(price);
        imageMod::create(this, "other", 1, "small_res_6", {250, 880});
        uiMod::strokeText({.parent = this,
                           .x = 275,
                           .y = 880,
                           .str = fmt::format("{}/{}", cost_, held),
                           .size = 24,
                           .color1 = logicMod::canPay(price) ? freeColor : takenColor,
                           .color2 = 12,
                           .anchor = Anchor::left});
        myWidget::createButton(
            {.parent = this, .x = HALF_W, .y = 960, .defaultFile = "btn_create", .onRelease = [this] { submit(); }});
    }

    // A box that does not exist yet, or no longer exists, counts as empty text and goes through
    // the ordinary naming check.
    std::string typed(std::size_t index) const { return inputs_[index] ? inputs_[index]->text() : std::string(); }

    void submit() {
        std::array<std::string, fields.size()> texts;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string text = typed(i);
            // Fields are checked from top to bottom and the first refusal ends the attempt, before
            // anything is hidden or sent.
            if (const auto refusal = allianceNaming::refusal(fields[i].word, text, limits_[i], !fields[i].isBig)) {
                return gameUiMod::showMsgPopup(*refusal);
            }
            // The check sees the text as typed; the version after replacement is what gets sent
            // and passed to founded().
            texts[i] = chatMod::replaceCharFunc(text);
        }
        // The fields are hidden while the cost dialog is up. Confirming, cancelling and closing
        // each show them again, so a new way out of the dialog must do the same.
        setFieldsVisible(false);
        const auto showFields = owned(this, [this] { setFieldsVisible(true); });
        // The confirm listener carries its own copy of the texts, so what is sent is exactly what
        // passed the checks.
        gameUiMod::showCostGameGoldDialog({.costNum = cost_,
                                           .title = "创建联盟",
                                           .desc = "是否确认创建？",
                                           .okListener = owned(this,
                                                               [this, texts] {
                                                                   setFieldsVisible(true);
                                                                   send(texts);
                                                               }),
                                           .cancelListener = showFields,
                                           .closeListener = showFields});
    }

    void send(const std::array<std::string, fields.size()>& texts) {
        allianceAction::request_11011(texts[0], texts[1], texts[2],
                                      owned(this, [this, texts](const AllianceNamingReply& reply) {
                                          if (reply.ok()) return founded(reply, texts[0], texts[1]);
                                          mark(reply.Stat);
                                      }));
    }

    // Turns the refusal into one mark per name. With Stat 2 the first comparison is false, so the
    // name reads as available, and the second is true, so the short name reads as taken. Stat 3
    // makes both true. A value outside 1 to 3 leaves the texts of the marks as they were.
    void mark(int stat) {
        for (const auto& mark : marks_) mark->isVisible = true;
        const auto show = [](const Text& mark, bool isTaken) {
            mark->setText(isTaken ? "* 已存在" : "* 可用");
            uiMod::setNewFontColorId(mark, isTaken ? takenColor : freeColor);
        };
        if (stat == nameTaken) gameUiMod::showMsgPopup("名称已存在");
        if (stat == shortNameTaken) gameUiMod::showMsgPopup("简称已存在");
        if (stat == bothTaken) gameUiMod::showMsgPopup("名称和简称都已存在");
        if (stat >= nameTaken && stat <= bothTaken) {
            show(marks_[0], stat != shortNameTaken);
            show(marks_[1], stat != nameTaken);
        }
    }

    // The reply is handed to allianceHall before the screen changes, and the form starts closing
    // before the scene switch, so its input fields are gone by then.
    void founded(const AllianceNamingReply& reply, const std::string& name, const std::string& shortName) {
        allianceHall::afterFounded(reply, name, shortName);
        close();
        gameUiMod::changeEffect(mapScenes::alliance);
        gameUiMod::showMsgPopup("创建联盟成功");
        mainUiMod::updateEnterAllianceIcon(true);
    }

    void close() {
        // A false from the board ends the call here, before any field is removed.
        if (!board_->beginClosing()) return;
        removeInputFields();
        // The opening slide may still be running if the form is closed within its 300 ms. Left
        // alone, it would pull y toward 0 while the closing slide pushes it down.
        tween::cancel(self());
        // The form removes itself only when the slide has finished, so it stays visible on the way
        // down.
        tween::to(self(), {.time = slideTime, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    Board board_;
    std::array<int, fields.size()> limits_{};
    // Empty until the delayed creation in addField() has run, and empty again after
    // removeInputFields().
    std::array<InputBox, fields.size()> inputs_;
    std::array<Text, 2> marks_;
    std::int64_t cost_ = 0;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<CreateForm>(parent);
}

void removeInputField(const Group& form) {
    // The cast yields nothing for a group that is not this form, and the call then has no effect.
    // setInputDisvisible() relies on the same test.
    if (const auto created = form.as<CreateForm>()) created->removeInputFields();
}

void setInputDisvisible(const Group& form) {
    if (const auto created = form.as<CreateForm>()) created->setFieldsVisible(false);
}

}  // namespace createAllianceDialog
