/*
 * Lists the player's bookmarked tiles in a scrolling list where each can be renamed, deleted or
 * visited on the map. The scene fetches the data, builds one row for each bookmark and gives each
 * row its two callbacks. A row handles its own buttons and text editing and reports the outcome
 * through those callbacks. The scene notes each report in one shared set of edits, which stays
 * local until the screen is hidden.
 */
#include <fmt/format.h>

#include "core/common/numbers.h"
#include "game/common/dialogParts.h"
#include "game/common/map/mapPopup.h"
#include "game/common/smallWidgets.h"
#include "game/mail/model/chatText.h"
#include "game/rules/mapTile.h"
#include "game/world/model/collectMod.h"
#include "game/world/model/favoriteEdits.h"
#include "game/world/model/worldMapLogicMod.h"
#include "game/world/sceneNames.h"
#include "platform/native/textField.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace {

// The list is centred at HALF_W, so this leaves 20 free on either side.
constexpr double listWidth = SCREEN_W - 40;

// One bookmark's row. It changes nothing but its own display: a new remark or a confirmed deletion
// is passed to the owner, which sets both callbacks after the row is made.
class FavoriteRow : public display::GroupObject {
public:
    display::Callback<void(const std::string&)> onRemark{this};
    display::Callback<void()> onDelete{this};

    void build(const Favorite& favorite) {
        tile_ = {favorite.X, favorite.Y};
        imageMod::create(this, "box", 2, "box_list");
        dialogParts::addDivider(this, {0, -14}, listWidth);
        addRemark(favorite.Remark);
        dialogParts::addLabel(this, {textLeft, 30}, tileText(), 24, 13);
        const auto addButton = [this](double buttonX, const char* text, bool isRed, std::function<void()> action) {
            // The action runs from a timer a moment later, not inside the button's own release
            // handler, so that handler has returned before the action slides the screen away or
            // opens a dialog.
            const auto actSoon = [this, action] { timer::after(this, 1ms, action); };
            myWidget::textButton({.parent = this,
                                  .x = buttonX,
                                  .y = 29,
                                  .text = text,
                                  .isRed = isRed,
                                  .scaleNum = 1.6,
                                  .onRelease = actSoon});
        };
        addButton(40, "删   除", true, [this] { offerDeletion(); });
        addButton(200, "探   索", false, [this] { goThere(); });
    }

private:
    // Positions in a row are relative to its middle, so the left edge of the text is negative. The
    // touch area and the edit field add half their own width (170 of 340, 160 of 320) to start at
    // this same edge.
    static constexpr double textLeft = -270;
    static constexpr double remarkY = -43;

    std::string tileText() const { return fmt::format("({},{})", tile_.x, tile_.y); }

    void addRemark(const std::string& remark) {
        display::newTouchArea(this, {textLeft + 170, remarkY}, {340, 50})->onTap([this] { beginEditing(); });
        remark_ = uiMod::plainText({.parent = this,
                                    .x = textLeft,
                                    .y = remarkY,
                                    .str = remark,
                                    .size = 24,
                                    .color = 1,
                                    .anchor = Anchor::left});
        const bool isAndroid = common::deviceOS() == "Android";
        field_ = native::newTextField({.parent = this,
                                       .x = textLeft + 160,
                                       .y = remarkY + (isAndroid ? 7 : 0),
                                       .width = 320,
                                       .height = isAndroid ? 76.0 : 40.0,
                                       .size = isAndroid ? 15.0 : 24.0,
                                       .color = uiMod::getNewColorParams(3),
                                       .isBold = true});
        // The label and the field share one place and take turns: beginEditing() shows the field,
        // commit() the label.
        field_->isVisible = false;
        field_->listener = [this](const native::EditEvent& event) {
            if (event.isOver()) commit();
        };
    }

    // Swaps the label for the native field, filled with the current remark. Editing has no button
    // to finish it: a tap on the mask drops the keyboard focus, the field then reports that
    // editing is over, and its listener calls commit().
    void beginEditing() {
        remark_->isVisible = false;
        field_->isVisible = true;
        field_->setText(remark_->text());
        field_->focus();
        // There the field keeps its caret where it was.
        if (common::deviceOS() != "Win") field_->setSelection(std::string::npos, std::string::npos);
        // The mask lies on the overlay, not in the row, so that a tap outside this row ends the
        // editing too.
        mask_ =
            uiMod::createMaskLayer({.parent = scenes::overlay(), .alpha = 0.2, .onRelease = native::dropKeyboardFocus});
    }

    // Ends an edit, whether or not the text has changed. The timer's lambda holds its own copy of
    // the mask, so it removes the right one even if a new edit has replaced the member by then.
    void commit() {
        // The mask stays a moment, so that the touch that ended the editing reaches nothing under it.
        timer::after(mask_, 10ms, [mask = mask_] { display::remove(mask); });
        // The filtered text goes into the label, and the report below reads it back from there, so
        // the remark on screen and the one recorded are the same.
        remark_->setText(chatMod::replaceCharFunc(field_->text()));
        remark_->isVisible = true;
        field_->isVisible = false;
        onRemark(remark_->text());
    }

    // Asks before anything is removed; only the confirm button leads to onDelete. A remark "Mine"
    // on tile 12, 34 gives the question "确定删除Mine(12,34)?".
    void offerDeletion() {
        gameUiMod::showConfirmDialog({.title = "删   除",
                                      .content = fmt::format("确定删除{}{}?", remark_->text(), tileText()),
                                      .okListener = owned(this, [this] { onDelete(); })});
    }

    void goThere() const {
        gameUiMod::slideOverlayAway();
        mapUiMod::closeInfoGroup();
        worldMapLogicMod::gotoPosition(tile_.x, tile_.y);
    }

    MapTile tile_;
    Text remark_;
    native::TextField field_;
    Object mask_;
};

/// The bookmarks. They are fetched as it opens, and all changes are sent as it closes.
class CollectScene : public scenes::Scene {
    // The list is built only when the data has arrived. Until then list_ and placeholder_ are
    // unset, so nothing may use them earlier.
    void willShow() override {
        // Without its list the screen has no close button, so it leaves by itself.
        collectMod::getCollectData(owned(this, [this] { buildScreen(); }), owned(this, gameUiMod::slideOverlayAway));
    }

    // Until this point renamed and deleted rows have changed only on screen and in edits_.
    void didHide() override { edits_.upload(); }

    // The list and the placeholder have to exist before the rows: addRow() puts its row into the
    // list, and updateList() uses both.
    void buildScreen() {
        const auto board = gameUiMod::createBoardBg({.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_2.jpg"});
        imageMod::create(board->topBgGroup, "text", 1, "text_title_collect", {HALF_W, 30});
        list_ = widget::newScrollView({.parent = this,
                                       .x = HALF_W,
                                       .y = HALF_H + 35,
                                       .width = listWidth,
                                       .height = SCREEN_H - 210,
                                       .topPadding = 10,
                                       .bottomPadding = 20,
                                       .horizontalScrollDisabled = true});
        placeholder_ = gameUiMod::createNullViewTips(this, 12);
        for (const auto& favorite : runtime::data::TbFavorite) addRow(*favorite);
        updateList();
    }

    // Both handlers hold their own copy of the bookmark, so they do not depend on the table it
    // came from. It stays as it was fetched: after two renames, setRemark() gets the original
    // record again, with the newest remark beside it.
    void addRow(const Favorite& favorite) {
        const auto row = display::make<FavoriteRow>(list_->content(), favorite);
        row->onRemark = [this, favorite](const std::string& remark) { edits_.setRemark(favorite, remark); };
        // The row must leave the list before updateList() runs, which counts the list's children;
        // otherwise the deleted row would keep its slot and the placeholder would not appear after
        // the last deletion.
        row->onDelete = [this, row, favorite] {
            edits_.remove(favorite);
            row->removeSelf();
            updateList();
        };
    }

    // Places all rows anew, after the first build and after each deletion, so that no gap remains.
    // Three rows get the heights 70, 235 and 400. With no rows the scroll height is 0, because
    // back() must not be called on an empty list, and the placeholder is shown instead.
    void updateList() {
        constexpr double rowStep = 165;
        const auto& rows = list_->content()->children();
        double top = 0;
        for (const auto& row : rows) {
            row->setPosition(listWidth / 2, top + 70);
            top += rowStep;
        }
        // The list ends with its last row: the room below it is the view's padding alone.
        list_->setScrollHeight(rows.empty() ? 0 : rows.back()->boundsInParent().yMax);
        placeholder_->isVisible = rows.empty();
    }

    FavoriteEdits edits_;
    widget::ScrollView list_;
    Group placeholder_;
};

const scenes::Entry<CollectScene> entry{worldScenes::collect};

}  // namespace
