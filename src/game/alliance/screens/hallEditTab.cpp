/*
 * Edits the alliance's two notices and its two names in three folds, each with its own save
 * button. Building reads the limits and saved texts first, then fills the folds, and only then
 * opens the first, because opening a fold touches its input fields. When an edit ends, the typed
 * text is compared with saved_ to switch the save button. Saving checks the length, sends the text
 * without its hint and updates saved_ when the reply comes. A rename also passes through a cost
 * dialog. The hall view comes from current(), which may be null and is checked at each use.
 */
#include <fmt/format.h>

#include <array>

#include "core/common/numbers.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceHall.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/allianceNaming.h"
#include "game/alliance/screens/hallView.h"
#include "game/common/costDialog.h"
#include "game/common/shineEffects.h"
#include "game/mail/model/chatText.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace allianceHallView {
namespace {

using namespace runtime::data;

constexpr double listTop = 190;
constexpr double headerHeight = 70;
constexpr double foldHeight = 380;
// Folds are counted from 1, so this is the third entry of folds. The order there and this number
// must change together, since save() and the field listeners branch on it.
constexpr int nameFold = 3;
constexpr int takenColor = 9;
constexpr int freeColor = 6;
constexpr int typedColor = uiMod::palette::title;
constexpr int hintColor = uiMod::palette::body;
// Negative because y grows downwards here, so the group moves up.
constexpr double androidLift = -200;

// The values index limits_, saved_ and inputs_, so their order must match the lists filled in
// build(). Adding 1 gives the hall view's Field and, for the two notices, also the fold: outNotice
// is 1 and lies in fold 2.
enum Index { inNotice = 0, outNotice = 1, name = 2, shortName = 3 };

struct Fold {
    const char* title;
    std::vector<Index> fields;
};
// Entry i is fold i + 1, hence the lookups with fold - 1. saves_ holds one slot for each entry, so
// a further fold needs a larger array there too.
const std::array<Fold, 3> folds{Fold{"内部公告", {inNotice}}, Fold{"对外宣言", {outNotice}},
                                Fold{"联盟名称", {name, shortName}}};

/// A save button and its grey twin, of which one shows.
struct SaveButton {
    ImageButton active;
    ImageButton grey;

    // Both buttons stand at the same place, so they have to switch together. Both must be set
    // before the first call.
    void enable(bool isEnabled) {
        active->isVisible = isEnabled;
        grey->isVisible = !isEnabled;
    }
};

/// The folds one under another, each a header bar over its detail: one stands open at a time, and those below make
/// room for it.
class FoldList : public display::GroupObject {
public:
    /// Adds the fold under the others and gives its detail, to be filled.
    Group addFold(int fold) {
        const auto& spec = folds[fold - 1];
        // Header and detail start at y 0 and get their places in toggle(), so the list needs one
        // toggle() after the last fold is added. The entry in items_ follows the order of the
        // calls, not the argument: folds must be added as 1, 2, 3, or toggle() would open the
        // wrong one.
        const auto header = display::newGroup(this, {HALF_W, 0});
        imageMod::create(header, "box", 1, "box_alliance_shop_bg_2");
        uiMod::strokeText({.parent = header,
                           .x = -270,
                           .str = spec.title,
                           .size = 28,
                           .color1 = 2,
                           .color2 = 12,
                           .anchor = Anchor::left});
        const auto arrow = imageMod::create(header, "other", 1, "alliance_shop_arrow", {265, 0});
        gameUiMod2::btnClick({.target = header,
                              .finishListener =
                                  [this, fold] {
                                      musicMod::play(sounds::click);
                                      toggle(fold);
                                  },
                              .musicType = 0});

        const auto detail = display::newGroup(this, {HALF_W, 0});
        detail->isVisible = false;
        uiMod::createRegularNinePatchImage({.parent = detail,
                                            .imgPath = "assets/unpack/box/box_popup_content_2.png",
                                            .width = 605,
                                            .height = foldHeight,
                                            .cornerWidth = 40,
                                            .cornerHeight = 40});
        items_.push_back({header, detail, arrow});
        return detail;
    }

    /// Opens a fold, closing the open one first, or closes it when it is the open one; the folds below make room.
    void toggle(int fold) {
        // While the old fold closes, open_ still names it; when the new one opens, open_ has
        // already moved on. Tapping fold 2 while 1 is open leaves open_ at 2, and tapping 2 again
        // leaves it at 0.
        const int previous = open_;
        if (previous != 0) setOpen(previous, false);
        open_ = previous == fold ? 0 : fold;
        if (open_ != 0) setOpen(open_, true);
        // y is the top of the next free strip, while groups are placed by their centre. With fold
        // 1 open, header 1 lies at 35, its detail at 76 + 190 = 266, header 2 at 76 + 386 + 35 =
        // 497 and header 3 at 573. With none open the headers lie at 35, 111 and 187.
        double y = 0;
        for (int i = 1; i <= static_cast<int>(items_.size()); ++i) {
            auto& item = items_[static_cast<std::size_t>(i - 1)];
            item.header->y = y + headerHeight / 2;
            y += headerHeight + 6;
            // A closed detail gets its place too but adds no height. It overlaps the headers
            // below, which doesn't show because it is hidden.
            item.detail->y = y + foldHeight / 2;
            if (i == open_) y += foldHeight + 6;
        }
    }

    int open() const { return open_; }

    /// Runs as a fold opens or closes.
    display::Callback<void(int, bool)> onShown{this};

private:
    struct FoldItem {
        Group header;
        Group detail;
        Image arrow;
    };

    // Takes a fold from 1 up to the size of items_; toggle() keeps out the 0 that stands for none.
    // The listener runs before the folds are laid out again, so it can't rely on their new places.
    void setOpen(int fold, bool isOpen) {
        auto& item = items_[static_cast<std::size_t>(fold - 1)];
        item.detail->isVisible = isOpen;
        item.arrow->yScale = isOpen ? -1 : 1;
        onShown(fold, isOpen);
    }

    std::vector<FoldItem> items_;
    // Number of the open fold, from 1, or 0 while all are closed.
    int open_ = 0;
};

// Keeps the state of the four fields by Index and of the three save buttons by fold. Whether
// something changed is judged against saved_, which moves on only when a reply has come.
class EditTab : public tabPanel::TabContent {
public:
    void build() {
        // Points into the hall view's record. Without a view it stays null; the notices then start
        // empty and the rename count at 0.
        record_ = current() ? &current()->record() : nullptr;
        const auto limits = allianceNaming::limits();
        // Has to be filled before the folds, because addField() writes a hint with these numbers
        // into an empty field. Both notices share one limit.
        limits_ = {limits.notice, limits.notice, limits.name, limits.shortName};
        // names() gives the short name first, while saved_ keeps the full name at 2 and the short
        // one at 3. Within build() these locals hide the enumerators of the same names.
        const auto [shortName, name] = current() ? current()->names() : std::pair<std::string, std::string>{};
        saved_ = {record_ ? record_->inNotice : "", record_ ? record_->outNotice : "", name, shortName};
        renameTimes_ = record_ ? record_->renameTimes : 0;
        list_ = display::make<FoldList>(this);
        list_->setPosition(0, listTop);
        list_->onShown = [this](int fold, bool isOpen) { setFoldFieldsVisible(fold, isOpen); };
        for (std::size_t i = 0; i < folds.size(); ++i) fillFold(static_cast<int>(i) + 1);
        // Comes after the loop because the listener reaches into inputs_, which fillFold() fills.
        // It also gives the folds their first layout.
        list_->toggle(1);
        gameUiMod::createDialogLight(this, SCREEN_H - 60);
    }

    // The fields have a visibility of their own beside that of the fold's detail, so it is set
    // again for all four before the tab shows. With no fold open, open() is 0, matches none and
    // all fields are hidden.
    void preShowTab() override { showOpenFields(); }

private:
    /// The fold's fields and its save button, greyed until a field differs from what was saved.
    void fillFold(int fold) {
        const auto& spec = folds[fold - 1];
        const auto detail = list_->addFold(fold);
        if (fold == nameFold) {
            addNameFields(detail);
        } else {
            // Centred at -40 and 200 high, the box spans -140 to 60 and stays clear of the buttons
            // at 135.
            addField(detail, spec.fields.front(), {0, -40}, {520, 200}, true);
        }
        auto& button = saves_[fold - 1];
        button.active = myWidget::textButton(
            {.parent = detail, .y = 135, .text = "保   存", .onRelease = [this, fold] { save(fold); }});
        button.grey = myWidget::textButton({.parent = detail, .y = 135, .text = "保   存", .isGray = true});
        button.enable(false);
    }

    void addNameFields(const Group& detail) {
        const std::array labels{"联盟名称", "联盟简称"};
        for (int row = 0; row < 2; ++row) {
            // Row 0 has its label at -150 and its field at -100, row 1 has them at -30 and 20.
            // That leaves room for the cost at 85 and the button at 135.
            const double labelY = -150 + row * 120;
            uiMod::strokeText({.parent = detail,
                               .x = -260,
                               .y = labelY,
                               .str = std::string(labels[row]) + " : ",
                               .size = 24,
                               .color1 = 1,
                               .color2 = 12,
                               .anchor = Anchor::left});
            // Stays empty until a rename is refused. Row 0 belongs to the full name and row 1 to
            // the short one, as mark() expects.
            markers_[row] = uiMod::plainText(
                {.parent = detail, .x = 260, .y = labelY, .str = "", .size = 22, .anchor = Anchor::right});
            addField(detail, row == 0 ? name : shortName, {0, labelY + 50}, {520, 55}, false);
        }
        imageMod::create(detail, "other", 1, "small_res_6", {-240, 85});
        cost_ = uiMod::plainText(
            {.parent = detail, .x = -215, .y = 85, .str = "", .size = 24, .color = 13, .anchor = Anchor::left});
        showCost();
    }

    // Needs limits_ and saved_ filled. The finished field is kept in inputs_ and also registered
    // with the hall view, if there is one.
    void addField(const Group& detail, Index index, Point center, Size size, bool isBig) {
        uiMod::createRegularNinePatchImage({.parent = detail,
                                            .x = center.x,
                                            .y = center.y,
                                            .imgPath = "assets/unpack/box/alliance_hall_input.png",
                                            .width = size.width,
                                            .height = size.height,
                                            .cornerWidth = 12,
                                            .cornerHeight = 12});
        // The field takes the place of this area, which the nine-slice box draws around.
        const auto box = display::newRect(detail, center, size, Color::rgb(0, 0, 0, 0));
        const auto view = current();
        const auto input = gameUiMod2::createCommonInputBox(
            {.parent = detail,
             .imgChat = box,
             .defaultText = hint(index),
             .isBigBox = isBig,
             .txtColor = typedColor,
             // Only on Android does the keyboard cover the lower fields.
             .moveGroup = view && common::deviceOS() == "Android" ? view->keyboardLift() : Group(),
             .move_y = androidLift,
             .beganListener =
                 [this, index] {
                     // A verdict on the old names no longer holds once either is edited, so both
                     // markers go.
                     if (index >= name) clearMarkers();
                 },
             .endListener =
                 [this, index] {
                     showHintIfEmpty(index);
                     // Indexes 0 and 1 lead to folds 1 and 2. Both names lead to fold 3, whose one
                     // button covers the two.
                     updateSave(index >= name ? nameFold : index + 1);
                 }});
        input->setText(saved_[index]);
        // Stored before showHintIfEmpty() runs, which looks the field up here.
        inputs_[index] = input;
        input->inputField->setTextColor(uiMod::getNewColorParams(typedColor));
        showHintIfEmpty(index);
        if (current()) current()->registerField(static_cast<Field>(index + 1), input);
    }

    // With a limit of 30 this gives "(输入最多30个字)". sendable() recognises a hint by comparing the
    // whole text, so a limit must not change while its field shows one.
    std::string hint(Index index) const { return fmt::format("(输入最多{}个字)", limits_[index]); }

    /// An empty field shows its hint until the editing begins.
    void showHintIfEmpty(Index index) {
        const auto& input = inputs_[index];
        if (!input->text().empty()) return;
        // The hint goes in as ordinary text in another colour, which is why texts for a request
        // are taken through sendable().
        input->inputField->setText(hint(index));
        input->inputField->setTextColor(uiMod::getNewColorParams(hintColor));
    }

    std::string typed(Index index) const { return inputs_[index]->text(); }

    /// As the request carries it: a text that is the hint itself counts as empty.
    std::string sendable(Index index) const {
        const std::string text = typed(index);
        return text == hint(index) ? std::string() : chatMod::replaceCharFunc(text);
    }

    // One changed field is enough: in the name fold, a new short name alone enables the button.
    bool differs(int fold) const {
        return std::ranges::any_of(folds[fold - 1].fields, [&](Index index) { return typed(index) != saved_[index]; });
    }

    void updateSave(int fold) { saves_[fold - 1].enable(differs(fold)); }

    void setFoldFieldsVisible(int fold, bool visible) {
        for (const Index index : folds[fold - 1].fields) inputs_[index]->isVisible = visible;
    }

    void showOpenFields() {
        for (int fold = 1; fold <= static_cast<int>(folds.size()); ++fold) {
            setFoldFieldsVisible(fold, fold == list_->open());
        }
    }

    void clearMarkers() {
        for (const auto& marker : markers_) marker->setText("");
    }

    void mark(std::size_t row, bool isTaken) {
        markers_[row]->setText(isTaken ? "* 已存在" : "* 可用");
        uiMod::setNewFontColorId(markers_[row], isTaken ? takenColor : freeColor);
    }

    void showCost() {
        // The cost follows from the number of renames so far. At 0 or less, a label for a free
        // rename replaces the number.
        const auto cost = allianceHall::renameCost(renameTimes_);
        cost_->setText(cost > 0 ? std::to_string(cost) : "本次免费");
    }

    void save(int fold) {
        if (fold == nameFold) return rename();
        // A notice fold has exactly one field, so the first is the whole fold.
        const Index index = folds[fold - 1].fields.front();
        const std::string text = typed(index);
        if (allianceNaming::isTooLong(text, limits_[index])) {
            return gameUiMod::showMsgPopup(std::string(folds[fold - 1].title) + "字数超出上限");
        }
        const std::string sent = sendable(index);
        allianceAction::Notices notices;
        (index == inNotice ? notices.inNotice : notices.outNotice) = sent;
        allianceAction::request_11032(notices, owned(this, [this, fold, index, sent](const Reply&) {
                                          // saved_ takes the text as typed, not as sent, because
                                          // differs() compares typed text. If a character was
                                          // replaced for sending, the sent form would still look
                                          // like a change.
                                          saved_[index] = typed(index);
                                          saves_[fold - 1].enable(false);
                                          gameUiMod::showMsgPopup("保存成功");
                                          if (current()) current()->noticeSaved(static_cast<Field>(index + 1), sent);
                                      }));
    }

    // Checks both lengths before the dialog opens, so a name that is too long never reaches the
    // question of payment. Names and cost are captured here and travel through dialog and request
    // to answerRename(), which therefore works with the values that were confirmed.
    void rename() {
        if (allianceNaming::isTooLong(typed(name), limits_[name])) {
            return gameUiMod::showMsgPopup("联盟名称字数超出上限");
        }
        if (allianceNaming::isTooLong(typed(shortName), limits_[shortName])) {
            return gameUiMod::showMsgPopup("联盟简称字数超出上限");
        }
        const std::string newName = sendable(name);
        const std::string newShortName = sendable(shortName);
        const auto cost = allianceHall::renameCost(renameTimes_);
        // Confirming and cancelling both bring the fields back; without that the open fold would
        // be left with no inputs.
        setFoldFieldsVisible(nameFold, false);
        const auto showFields = owned(this, [this] { setFoldFieldsVisible(nameFold, true); });
        gameUiMod::showCostGameGoldDialog(
            {.costNum = cost,
             .title = "名称修改",
             .desc = "是否确认修改？",
             .okListener = owned(this,
                                 [this, newName, newShortName, cost] {
                                     setFoldFieldsVisible(nameFold, true);
                                     allianceAction::request_11062(
                                         newName, newShortName,
                                         owned(this,
                                               [this, newName, newShortName, cost](const AllianceNamingReply& reply) {
                                                   answerRename(reply.Stat, newName, newShortName, cost);
                                               }));
                                 }),
             .cancelListener = showFields,
             .closeListener = [] {
                 // Looks the view up when it runs instead of capturing it, since the view may have
                 // changed by then.
                 if (current()) current()->closeForRecharge();
             }});
    }

    // Status 0 leaves the switch and carries the rename through. Every other value returns early,
    // so gold, saved texts and the rename count stay as they were.
    void answerRename(int stat, const std::string& newName, const std::string& newShortName, std::int64_t cost) {
        switch (stat) {
            case 0:
                break;
            case 1:
                mark(0, true), mark(1, false), gameUiMod::showMsgPopup("联盟名称已存在");
                return;
            case 2:
                mark(0, false), mark(1, true), gameUiMod::showMsgPopup("联盟简称已存在");
                return;
            case 3:
                mark(0, true), mark(1, true), gameUiMod::showMsgPopup("名称和简称都已存在");
                return;
            default:
                // A status not listed above shows no message and only clears the markers.
                clearMarkers();
                return;
        }
        // Takes off the confirmed cost instead of working it out again.
        Role.GameGold -= cost;
        saved_[name] = typed(name);
        saved_[shortName] = typed(shortName);
        if (current()) current()->updateName(newShortName, newName);
        saves_[nameFold - 1].enable(false);
        gameUiMod::showMsgPopup("保存成功");
        TbAlliance.ShortName = newShortName;
        TbAlliance.Name = newName;
        // Raised here and in the record before showCost(), which then shows the price of the next
        // rename.
        ++renameTimes_;
        if (record_) record_->renameTimes = renameTimes_;
        showCost();
    }

    HallRecord* record_ = nullptr;
    std::array<int, 4> limits_{};
    std::array<std::string, 4> saved_;
    std::array<InputBox, 4> inputs_;
    std::array<Text, 2> markers_;
    std::array<SaveButton, 3> saves_;
    Text cost_;
    int renameTimes_ = 0;
    Shared<FoldList> list_;
};

}  // namespace

// EditTab is local to this file, so callers hold the tab as a plain Group.
Group createEditTab(const Group& parent) {
    return display::make<EditTab>(parent);
}

}  // namespace allianceHallView
