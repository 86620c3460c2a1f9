/*
 * Shows a pair of coordinates on the map and, on a tap, a popup for entering a tile to go to. The
 * popup has two input boxes, each of which keeps its last accepted number, and a button that moves
 * the map when both have one. The box on the map only displays: its numbers come from
 * setCoordinateTxt(), not from the popup.
 */
#include "game/world/screens/map/coordinateSearch.h"

#include "core/globals.h"
#include "core/tables/clientSetting.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/native/textField.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace mapUiMod {
namespace {

/// A box that takes one coordinate.
class CoordinateInput : public display::GroupObject {
public:
    /// Empty until a number has been entered.
    std::optional<int> value;

    // The accepted number is shown by a plain text. The native field stays hidden except during
    // typing, and the largest value is kept for checking what was typed.
    void build(Point place, const char* label, int largest) {
        setPosition(place);
        largest_ = largest;
        uiMod::plainText({.parent = this, .x = -82, .str = label, .size = 28, .color = 10, .anchor = Anchor::right});
        // The tap only shows and focuses the field; the remaining setup follows from the field's
        // own began event.
        imageMod::create(this, "other", 1, "pos_input_bg")->onTap([this] {
            field_->isVisible = true;
            field_->focus();
        });
        shown_ = uiMod::plainText({.parent = this, .size = 26});
        field_ = native::newTextField({.parent = this,
                                       .width = 130,
                                       .height = 44,
                                       .color = Color::white(),
                                       .align = Align::center,
                                       .inputType = native::InputType::number,
                                       .listener = [this](const native::EditEvent& event) { handleEdit(event); }});
        field_->isVisible = false;
    }

private:
    void handleEdit(const native::EditEvent& event) {
        if (event.phase == native::EditPhase::began) beginInput();
        if (event.isOver()) endInput(event.text);
    }

    // An earlier mask is removed before the member is overwritten, since the reference to it would
    // be lost otherwise. The new one belongs to the box's parent, so it is not confined to this
    // box, and a tap on it ends the typing by dropping the focus.
    void beginInput() {
        shown_->isVisible = false;
        display::remove(mask_);
        mask_ = uiMod::createMaskLayer({.parent = parent(), .alpha = 0.2, .onRelease = native::dropKeyboardFocus});
    }

    // Takes the typed text only if typedCoordinate() makes a number of it. Otherwise the earlier
    // value stays: after an accepted 120, a rejected entry still leaves 120 both stored and shown.
    // The field is emptied in either case, so the next edit starts blank.
    void endInput(const std::string& typed) {
        // The mask outlives the edit briefly, so that the tap that ended it does not reach what
        // lies beneath. The copy in the lambda keeps the timer to this mask, even if a new edit
        // starts meanwhile.
        timer::after(mask_, 10ms, [mask = mask_] { display::remove(mask); });
        if (const auto number = worldMapLogicMod::typedCoordinate(typed, largest_)) {
            value = number;
            shown_->setText(std::to_string(*value));
        }
        field_->setText("");
        field_->isVisible = false;
        shown_->isVisible = true;
    }

    int largest_ = 0;
    Text shown_;
    native::TextField field_;
    Object mask_;
};

// Each opening makes a new popup, so both coordinates start out empty and nothing is remembered
// from the last search.
void openSearchPopup() {
    const auto popup = gameUiMod::createPopupBoxBg(
        {.parent = display::newGroup(globalGroup()), .height = 323, .titleText = "坐标搜索"});
    const WorldLayout& world = clientSetting->world;
    // X is checked against the world's width and Y against its height, so the two limits must not
    // be swapped.
    const auto column = display::make<CoordinateInput>(popup, Point{HALF_W - 100, HALF_H - 15}, "X:", world.worldWidth);
    const auto row = display::make<CoordinateInput>(popup, Point{HALF_W + 135, HALF_H - 15}, "Y:", world.worldHeight);
    // The popup closes in any case; if either coordinate is missing, the map simply stays where it
    // is.
    const auto go = [=] {
        if (column->value && row->value) worldMapLogicMod::gotoPosition(*column->value, *row->value);
        popup->removeGroup();
    };
    myWidget::textButton(
        {.parent = popup, .x = HALF_W, .y = HALF_H + 85, .text = "前   往", .isRed = true, .onRelease = [popup, go] {
             // Going there removes the popup that holds this button, so it waits until the release
             // handler has returned.
             timer::after(popup, 1ms, go);
         }});
}

}  // namespace

void CoordinateBox::build(Point place) {
    setPosition(place);
    swallowInput();
    myWidget::createButton({.parent = this,
                            .defaultFile = "btn_coordinate",
                            .overFile = "btn_coordinate_over",
                            .onRelease = openSearchPopup});
    const auto addText = [this](double textX, const char* text, Anchor anchor) {
        return uiMod::plainText({.parent = this, .x = textX, .str = text, .size = 27, .color = 1, .anchor = anchor});
    };
    // The button's picture has its magnifying glass at the left.
    constexpr double commaX = 18;
    // The comma stays fixed at 18. The column ends at 12 and the row starts at 26, so longer
    // numbers grow outwards and never over the comma.
    columnText_ = addText(commaX - 6, "0", Anchor::right);
    addText(commaX, ",", Anchor::center);
    rowText_ = addText(commaX + 8, "0", Anchor::left);
}

// Needs build() to have run, which creates both texts.
void CoordinateBox::setCoordinateTxt(MapTile tile) {
    columnText_->setText(std::to_string(tile.x));
    rowText_->setText(std::to_string(tile.y));
}

Shared<CoordinateBox> createCoordinateSearch(const Group& parent, Point place) {
    return display::make<CoordinateBox>(parent, place);
}

}  // namespace mapUiMod
