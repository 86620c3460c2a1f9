/*
 * Lets the player pick one troop type and a number of guards for a slot of the formation. A tap on
 * a cell goes to select, which builds a new slider for that type; the slider reports to setCount,
 * which stores the choice and refreshes both the cell and the load. showGuardChooser wraps this in
 * a confirm dialog and passes the choice on when it is accepted.
 */
#include "game/battle/screens/guardChooser.h"

#include <fmt/format.h>

#include "game/battle/model/preparationRules.h"
#include "game/battle/screens/guardCard.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleStrength.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"

namespace setArmiesDialog {
namespace {

constexpr Size gridSize{510, 516};
constexpr Point gridCenter{HALF_W, 478};
constexpr Size cellSize{156, 242};
constexpr int columns = 3;
constexpr double figuresY = 768;

// A cell shows how many guards of its type are chosen and how many would be left.
class GuardCell : public display::GroupObject {
public:
    int discipleType = 0;
    std::int64_t idle = 0;

    void build(const Disciple& guards) {
        discipleType = guards.DiscipleType;
        idle = guards.Count;
        frame_ = imageMod::create(this, "other", 1, "guard_chosen", {0, -23});
        addGuardCard(this, discipleType, {0, -27}, 0.9);
        chosen_ = uiMod::strokeText({.parent = this, .y = 52, .size = 18});
        uiMod::strokeText({.parent = this, .y = 82, .str = guardName(discipleType), .color1 = 11, .color2 = 20});
        remaining_ = uiMod::plainText({.parent = this, .y = 106, .size = 18, .color = 10});
        showChosen({});
    }

    /// Nothing while another type is selected.
    void showChosen(std::optional<std::int64_t> count) {
        // Having no count differs from a count of 0: the selected cell keeps its frame and number
        // even at 0.
        frame_->isVisible = chosen_->isVisible = count.has_value();
        chosen_->setText(count.value_or(0));
        // With 500 idle and 200 chosen this shows 300; with no count it shows all 500.
        remaining_->setText(fmt::format("剩余:{}", idle - count.value_or(0)));
    }

private:
    Image frame_;
    StrokeText chosen_;
    Text remaining_;
};

class GuardChooser : public display::GroupObject {
public:
    // Keeps its initial value while no cell has been selected.
    FormationSlot choice;

    void build(const GuardChooserOptions& options) {
        embattle_ = options.embattle;
        resource_ = options.resource;
        inDungeon_ = options.inDungeon;
        // The most guards one slot may hold; dungeons have a limit of their own.
        slotCap_ = inDungeon_ ? dungeonMod::getDungeonLeadership() : logicMod::getTotalLeadershipArmyNum();
        addText({70, 192}, "* 不可选择已上阵侍卫", 9);
        addText({80, figuresY}, fmt::format("统率:{}", slotCap_), 10);
        const Text label = addText({340, figuresY}, resource_ ? "可采集:" : "负重:", 10);
        load_ = addText({label->boundsInParent().xMax, figuresY}, "", 10);
        if (resource_) putResourceIconBefore(load_, *resource_);
        // Shows the load of the slots already filled, which is what remains on view if the grid
        // turns out empty. load_ has to exist before addGrid, because selecting a cell there leads
        // back to showLoad.
        showLoad();
        addGrid();
    }

private:
    Text addText(Point left, const std::string& text, int color) {
        return uiMod::plainText({.parent = this,
                                 .x = left.x,
                                 .y = left.y,
                                 .str = text,
                                 .size = 22,
                                 .color = color,
                                 .anchor = Anchor::left});
    }

    void addGrid() {
        const auto [x, y] = gridCenter;
        uiMod::createRegularNinePatchImage(
            {.parent = this, .x = x, .y = y, .width = gridSize.width + 12, .height = gridSize.height + 12});
        const auto grid = widget::newScrollView({.parent = this,
                                                 .x = x,
                                                 .y = y,
                                                 .width = gridSize.width,
                                                 .height = gridSize.height,
                                                 .bottomPadding = 10,
                                                 .horizontalScrollDisabled = true});
        int index = 0;
        for (const auto& guards : logicMod::sortDisciple(inDungeon_)) {
            // Types with no guards, or already placed in another slot, are left out. index counts
            // only the cells that are made, so the grid has no gaps.
            if (guards->Count <= 0 || std::ranges::count(embattle_, guards->DiscipleType, &FormationSlot::type))
                continue;
            const auto cell = display::make<GuardCell>(grid->content(), *guards);
            // The first column's centre is at 255 - 156 = 99, which centres the three columns on
            // 255.
            cell->setPosition(uiMod::Grid{{gridSize.width / 2 - cellSize.width, 126}, cellSize, columns}.at(index));
            cell->onTap([this, cell] {
                // Selecting the same cell again would rebuild the slider and lose the number
                // already set.
                if (cell == selected_) return;
                musicMod::play(sounds::commonClick);
                select(cell);
            });
            // The first cell is selected at once, so the dialog opens with a slider in place.
            if (index++ == 0) select(cell);
        }
        if (index == 0) {
            uiMod::plainText(
                {.parent = this, .x = x, .y = y, .str = "当前没有可供派遣侍卫。", .size = 26, .color = 10});
        }
    }

    void select(const Shared<GuardCell>& cell) {
        // The cell left behind goes back to its full number, and its chosen count is not kept.
        if (selected_) selected_->showChosen({});
        // Must be set before the slider is made, because setCount works on selected_.
        selected_ = cell;
        // Each type has its own maximum, so the slider is replaced, not adjusted.
        display::remove(slider_);
        slider_ = gameUiMod::createMySlider({.parent = this,
                                             .x = HALF_W,
                                             .y = 825,
                                             .maxValue = std::min(slotCap_, cell->idle),
                                             .updateUi = [this](std::int64_t count) { setCount(count); }});
        slider_->setCurValue();
    }

    // The whole slot is overwritten, so the choice holds one type at a time.
    void setCount(std::int64_t count) {
        choice = {selected_->discipleType, count};
        selected_->showChosen(count);
        showLoad();
    }

    void showLoad() {
        // The load is worked out on a copy, so embattle_ keeps only the slots filled before the
        // dialog opened.
        Formation whole = embattle_;
        whole.push_back(choice);
        load_->setText(std::to_string(preparation::carriedBy(whole, resource_)));
    }

    Formation embattle_;
    std::optional<int> resource_;
    std::int64_t slotCap_ = 0;
    bool inDungeon_ = false;
    Shared<GuardCell> selected_;
    Slider slider_;
    Text load_;
};

}  // namespace

void showGuardChooser(const GuardChooserOptions& options) {
    const auto chooser = display::make<GuardChooser>({}, options);
    // Reads the choice when the dialog is confirmed, and so gets the slider's latest number.
    const auto accept = [chooser, onChosen = options.onChosen] {
        // A count of 0, or an empty grid, closes without a call to onChosen.
        if (chooser->choice.num > 0) onChosen(chooser->choice);
    };
    gameUiMod::showConfirmDialog({.title = "选择侍卫", .showG = chooser, .height = 850, .okListener = accept});
}

}  // namespace setArmiesDialog
