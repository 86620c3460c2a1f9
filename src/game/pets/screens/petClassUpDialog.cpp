// Raising a pet's class by letting it swallow other pets.
#include <fmt/format.h>

#include <algorithm>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/petUi.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/pets/model/petRules.h"
#include "game/pets/screens/petGrowthDialogs.h"
#include "game/rules/rounding.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/toast.h"

namespace petGrowth {
namespace {

constexpr double boxHeight = 1000;
// The upper edge of the box, centred on the screen; the dialog's parts are placed from it, so a
// change of boxHeight moves them together.
constexpr double top = HALF_H - boxHeight / 2;
// Kept apart from effectTag so that the flashing can be stopped while the celebration's own tweens
// go on.
constexpr auto flashTag = "petClassUpFlash";
// Also the number of swallowed pets that visibly fly into the card; celebrate hides the ones
// beyond it.
constexpr std::size_t quickPick = 12;
constexpr double cellPitch = 130;
constexpr auto effectTag = "petClassUpEffect";
constexpr Point cardPlace{HALF_W, top + 150};
constexpr Point namePlace{HALF_W - 110, top + 255};
// Where the new name stands while it is a promise. After a class is gained, settleNewName moves it
// from here to namePlace, over the old one.
constexpr Point newNamePlace{HALF_W + 130, top + 255};
/// How far the arrow's gleam starts to its left and ends to its right.
constexpr double lightReach = 60;
/// Far enough for the wipe's mask to leave the name.
constexpr double wipeWidth = 400;

/// The pets that may be swallowed, four to a row: a tap marks one, and the quick pick marks the first twelve or clears.
class SwallowGrid : public display::GroupObject {
public:
    // A pet with its picture. The experience is worked out once, in fill, so that marking and
    // unmarking add and subtract the same amount.
    struct Cell {
        Row<Pet> pet;
        std::int64_t exp = 0;
        Group group;
        Group mark;
        bool isMarked = false;
    };

    void build() {
        view = widget::newScrollView({.parent = this,
                                      .left = 50,
                                      .top = top + 520,
                                      .width = SCREEN_W - 100,
                                      .height = 300,
                                      .horizontalScrollDisabled = true});
    }

    // Counts from 0, left to right and then down. Index 5 is column 1 of row 1, so both
    // coordinates are 70 + 130 = 200.
    static Point cellPlace(std::size_t index) {
        return {70 + cellPitch * static_cast<double>(index % 4), 70 + cellPitch * static_cast<double>(index / 4)};
    }

    // Replaces the cells by fresh, unmarked ones but leaves the sum in marked_ as it was, so a
    // caller has to follow it with clearMarks, as rebuild does.
    void fill(const Pet& shown) {
        view->content()->removeChildren();
        cells.clear();
        for (const auto& other : petMod::getPetListSortWithQuality()) {
            // Neither the pet itself nor one that holds a seat is offered.
            if (other->BeastId == shown.BeastId || other->Seat != 0) continue;
            // Taken before the cell is added, so it equals the cell's place in the vector. Pets
            // that were skipped use no index and leave no gap in the grid.
            const auto index = cells.size();
            auto group = display::newGroup(view->content(), cellPlace(index));
            auto icon = headMod::newPetIcon({.parent = group,
                                             .beastType = other->BeastType,
                                             .beastQuality = other->BeastQuality,
                                             .level = other->Level,
                                             .rank = other->Rank,
                                             .width = 110,
                                             .height = 110});
            auto mark = display::newGroup(group);
            auto cover = display::newRect(mark, {}, {110, 110}, Color::rgb(40, 120, 220));
            cover->alpha = 0.4;
            cover->strokeWidth = 3;
            cover->stroke = Color::rgb(60, 150, 255);
            imageMod::create(mark, "other", 1, "check");
            mark->isVisible = false;
            cells.push_back(
                {.pet = other, .exp = petMod::getPetBeSwallowedExp(other->BeastId), .group = group, .mark = mark});
            // The tap keeps the index and not a reference, because the vector may move its cells
            // while it still grows.
            icon->onTap([this, index] {
                musicMod::play(sounds::commonClick);
                toggle(index, !cells[index].isMarked);
                onChange();
            });
        }
    }

    // Alternates between picking and clearing. The list runs from the lowest quality up, so a pick
    // takes the twelve lowest. It leaves marks set by hand further down as they are, while
    // clearing takes those away too. Single taps do not change which of the two comes next.
    void quickSelect() {
        const bool selects = !clearsNext_;
        clearsNext_ = selects;
        for (std::size_t index = 0; index < cells.size(); ++index) {
            if (!selects)
                toggle(index, false);
            else if (index < quickPick)
                toggle(index, true);
        }
        // Reported once after the loop, so that the view is worked out a single time and not for
        // each cell.
        onChange();
    }

    std::int64_t markedExp() const { return marked_; }
    // Resets the sum alone and leaves the marks on the cells, so it belongs right after fill, when
    // no cell is marked.
    void clearMarks() { marked_ = 0; }
    // The next press of the quick pick then selects again, even if the last one did too.
    void resetQuickPick() { clearsNext_ = false; }

    /// Runs when the marks change.
    display::Callback<void()> onChange{this};
    widget::ScrollView view;
    std::vector<Cell> cells;

private:
    void toggle(std::size_t index, bool isMarked) {
        auto& cell = cells[index];
        // Without this return, a quick pick over a pet already marked by hand would count it
        // twice: a pet worth 50 would add 100 to the sum.
        if (cell.isMarked == isMarked) return;
        cell.isMarked = isMarked;
        cell.mark->isVisible = isMarked;
        marked_ += isMarked ? cell.exp : -cell.exp;
    }

    // The sum of exp over the marked cells, kept up to date by toggle.
    std::int64_t marked_ = 0;
    bool clearsNext_ = false;
};

/// The pet as the class would change it: its card and name, the new name and the buffs' rises that flash while
/// marked pets would bring a class, and the progress toward the next. The parts stand open to the dialog, whose
/// celebration moves them.
class ClassUpView : public display::GroupObject {
public:
    // Stores the pet and draws nothing. draw has to run before update and flash, which use the
    // parts that it makes.
    void build(Row<Pet> pet) { pet_ = std::move(pet); }

    void draw() {
        // Drops the earlier drawing whole, including the icons that celebrate moved into this
        // view. The three lists are emptied with it, since addBuffRows appends to them.
        removeChildren();
        values.clear();
        increases.clear();
        upArrows.clear();
        const auto& pet = *pet_;
        card = headMod::newPetCard({.parent = this,
                                    .x = cardPlace.x,
                                    .y = cardPlace.y,
                                    .beastType = pet.BeastType,
                                    .beastQuality = pet.BeastQuality,
                                    .level = pet.Level,
                                    .rank = pet.Rank,
                                    .hideBg = true});
        card->setScale(0.8);
        name = display::newGroup(this, namePlace);
        petUi::addClassName(name, {}, pet.BeastType, pet.BeastQuality, pet.Class);
        // Holds what a gained class would bring: both arrows, the new name, and the rises of the
        // buffs with their small arrows. One visibility and one alpha thus serve them together.
        rise = display::newGroup(this);
        arrow = imageMod::create(rise, "other", 1, "arrow_level_up", {HALF_W + 10, namePlace.y});
        arrow->setScale(0.5);
        arrowLight = imageMod::create(rise, "other", 1, "arrow_level_up_light", {HALF_W + 10, namePlace.y});
        arrowLight->setScale(0.5);
        // The gleam is seen only through this mask, which waits to the left of the arrow until
        // showNewClass moves it across.
        arrowLight->setMask("assets/unpack/other/role_mask.png");
        arrowLight->maskScaleX = 0.3;
        arrowLight->maskX = -lightReach;
        newNameGroup = display::newGroup(rise, newNamePlace);
        imageMod::create(newNameGroup, "box", 2, "box_pet_name_bg")->setScale(0.62);
        newName = uiMod::strokeText({.parent = newNameGroup, .size = 24});
        // Comes after rise is made, because the rises and their arrows are placed into it.
        addBuffRows();
        dialogParts::addLabel(this, {70, top + 450}, "进度 : ", 22);
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .x = 330, .y = top + 450, .barType = 1, .barName = "bar_green", .anchor = Anchor::center});
        progress_ = uiMod::strokeText({.parent = this, .x = 330, .y = top + 450, .size = 18});
        dialogParts::addHeading(this, top + 490, "●选择吞噬灵兽", false);
    }

    /// The progress that the marked pets bring, and the class and buffs that they would reach.
    void update(std::int64_t markedExp) {
        const auto& pet = *pet_;
        // Beyond the highest class there is no row. The need is then 0, which the bar shows as
        // full instead of dividing by it.
        const auto next = petMod::getPetClassCfg(logicMod::plusOne(pet.Class));
        const std::int64_t need = next ? next->NeedClassExp : 0;
        const std::int64_t total = pet.ClassExp + markedExp;
        progress_->setText(fmt::format("{}/{}", total, need));
        // With 30 held, 50 marked and 100 needed, the text reads 80/100 and the bar stands at 0.8.
        // With 60 needed, the text reads 80/60 and the bar stops at 1.
        bar_->setBarScale(need == 0 ? 1 : std::min(1.0, static_cast<double>(total) / static_cast<double>(need)));
        const int reached = petMod::getPetAfterSwallowClass(pet.BeastId, markedExp);
        // Switches visibility and not alpha, because the flashing keeps changing the alpha whether
        // or not the group is shown.
        rise->isVisible = reached != pet.Class;
        newName->setText(petMod::getPetCompleteName(pet.BeastType, pet.BeastQuality, reached));
        uiMod::setNewFontColorId(newName, petMod::getPetClassColor(reached));
        const auto rows = petMod::getBuffShowCfg(pet.BeastType, pet.BeastQuality);
        for (std::size_t index = 0; index < rows.size() && index < increases.size(); ++index) {
            // Level and rank stay as they are, so the difference shown comes from the class alone.
            // When no class would be gained, the text is emptied.
            const double next =
                petMod::getPetBuffValue(pet.BeastType, pet.BeastQuality, pet.Level, pet.Rank, reached, rows[index].key);
            increases[index]->setText(
                reached == pet.Class ? "" : petMod::buffIncreaseText(pet.Buffs.*rows[index].buff, next));
        }
    }

    // Starts itself again after each second of fading out and in, and so runs until flashTag is
    // cancelled. It holds on to the group it began with, which is why rebuild cancels it before
    // draw puts a new group in its place.
    void flash() {
        const auto group = rise;
        tween::to(group, {.time = 500ms, .alpha = 0, .tag = flashTag, .onComplete = [this, group] {
                              tween::to(group, {.time = 500ms, .alpha = 1, .tag = flashTag, .onComplete = [this] {
                                                    flash();
                                                }});
                          }});
    }

    PetCard card;
    Group name;
    Group rise;
    Image arrow;
    Image arrowLight;
    Group newNameGroup;
    StrokeText newName;
    // This list and the two after it run parallel to the rows of getBuffShowCfg: one index means
    // the same buff in each.
    std::vector<Text> values;
    std::vector<Image> upArrows;
    std::vector<Text> increases;

private:
    /// The pet's buffs now, each with the arrow and the rise that the chosen pets would bring, shown once chosen.
    void addBuffRows() {
        const auto& pet = *pet_;
        dialogParts::addHeading(this, top + 295, "●提升侍卫战斗加成", false);
        const auto rows = petMod::getBuffShowCfg(pet.BeastType, pet.BeastQuality);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const Point at = petGrowth::buffCell(index, top + 340, 34);
            auto label = dialogParts::addLabel(this, at, rows[index].text + " : ", 22);
            // The value begins where its label ends, so labels of different length need no fixed
            // column.
            values.push_back(dialogParts::addLabel(this, {at.x + label->width(), at.y},
                                                   petUi::heldBuffText(pet.Buffs.*rows[index].buff), 22));
            upArrows.push_back(
                imageMod::create(rise, "other", 1, "pet_buff_up", {at.x + petGrowth::buffArrowOffset, at.y}));
            increases.push_back(dialogParts::addLabel(rise, {at.x + petGrowth::buffRiseOffset, at.y}, "", 22,
                                                      dialogParts::enoughColor));
        }
    }

    Row<Pet> pet_;
    ProgressBar bar_;
    StrokeText progress_;
};

// Leads from choosing to swallowing and back. send passes the marked pets to the request, the
// petClassUp event starts celebrate, and its chain of animations ends in finish, which calls
// rebuild for the next round. The pets given back with the reply wait in returned_ until then.
class ClassUpObject : public display::GroupObject {
public:
    void build(Row<Pet> pet) {
        pet_ = std::move(pet);
        box_ = petGrowth::createSwallowBox(this, boxHeight, "进阶", flashTag, effectTag);
        view_ = display::make<ClassUpView>(box_, pet_);
        grid_ = display::make<SwallowGrid>(box_);
        grid_->onChange = [this] { update(); };
        myWidget::textButton(
            {.parent = box_, .x = HALF_W - 140, .y = top + 880, .text = "快速选取", .onRelease = [this] {
                 grid_->quickSelect();
             }});
        myWidget::textButton(
            {.parent = box_, .x = HALF_W + 140, .y = top + 880, .text = "进   阶", .isRed = true, .onRelease = [this] {
                 send();
             }});
        dialogParts::addCaption(box_, {HALF_W, top + boxHeight - 40}, "被吞噬灵兽的经验、灵气丹、灵兽星魂100%返还", 20);
        listener_ = eventManager::addEventListener(events::petClassUp, this, [this] { celebrate(); });
        // Last, since it draws into the view and the grid made above.
        rebuild();
    }

private:
    // The order matters: the flashing stops before its group is replaced, the grid is filled
    // before its sum is cleared, and update follows both because it reads that sum and writes into
    // the new parts.
    void rebuild() {
        tween::cancelTag(flashTag);
        // Remembers the class on display. celebrate compares it with the pet's class to tell
        // whether one was gained.
        shownClass_ = pet_->Class;
        view_->draw();
        grid_->fill(*pet_);
        grid_->view->scrollToPosition({.y = 0, .time = {}});
        grid_->clearMarks();
        update();
        view_->flash();
    }

    void update() { view_->update(grid_->markedExp()); }

    // Gathers the marked pets and the highest quality among them. Nothing marked ends in a
    // message; a quality of 3 or more asks first and sends only on consent.
    void send() {
        std::vector<WireId> chosen;
        int highest = 0;
        for (const auto& cell : grid_->cells) {
            if (!cell.isMarked) continue;
            chosen.push_back(cell.pet->BeastId);
            highest = std::max(highest, cell.pet->BeastQuality);
        }
        if (chosen.empty()) return gameUiMod::showMsgPopup("请选择需要吞噬的灵兽!");
        // The chosen pets are captured by copy, as the confirmation may be answered long after
        // this function has returned.
        const auto go = [this, chosen] {
            grid_->resetQuickPick();
            // What comes back is only put aside here; finish shows it after the animation.
            petMod::petClassUp(pet_->BeastId, chosen,
                               owned(this, [this](const petMod::GrowthReply& reply) { returned_ = reply.Award; }));
        };
        if (highest >= 3) {
            gameUiMod::showConfirmDialog(
                {.content = fmt::format("所选灵兽中含有{}级灵兽,是否确定吞噬?", gradeLetter(highest)),
                 .okListener = go});
            return;
        }
        go();
    }

    /// The swallowed pets fly into the card; a class gained rolls the bonuses up and brings the new name over.
    void celebrate() {
        // Keeps taps away until finish removes it, so that no mark can change while the icons are
        // moving.
        blocker_ = uiMod::createTouchBlocker(this);
        blocker_->alpha = 0.01;
        std::vector<SwallowGrid::Cell*> marked;
        std::vector<SwallowGrid::Cell*> rest;
        for (auto& cell : grid_->cells) (cell.isMarked ? marked : rest).push_back(&cell);
        std::size_t place = 0;
        // The marked icons close up at the head of the grid, and the others follow from the next
        // full row.
        for (auto* cell : marked) cell->group->setPosition(SwallowGrid::cellPlace(place++));
        // Rounds up to whole rows of four: with 5 marked, (5 + 3) / 4 * 4 = 8, so the others start
        // in the third row. The height above them is then 130 * 2 = 260, and scrolling by it later
        // brings them to the top.
        place = (place + 3) / 4 * 4;
        const double markedHeight = cellPitch * static_cast<double>(place / 4);
        for (auto* cell : rest) cell->group->setPosition(SwallowGrid::cellPlace(place++));
        tween::cancelTag(flashTag);
        // The flashing may have stopped at any faintness; the new name and the rises must be fully
        // visible for what follows.
        view_->rise->alpha = 1;
        // Jumps to the top without a tween, so that the positions taken below are those of the
        // scrolled-back grid.
        grid_->view->scrollToPosition({.y = 0, .time = {}});
        musicMod::play(sounds::cure);
        std::vector<Object> flying;
        for (std::size_t index = 0; index < marked.size(); ++index) {
            const auto& group = marked[index]->group;
            if (index >= quickPick) {
                group->isVisible = false;
                continue;
            }
            // The place is worked out before the icon changes its parent. After the insertion its
            // coordinates count from the view, and the icon would jump if it kept the old ones.
            const Point from = view_->contentToLocal(group->localToContent());
            view_->insert(group);
            group->setPosition(from);
            flying.push_back(group);
        }
        const auto arrived = [this, flying, markedHeight] {
            grid_->view->scrollToPosition({.y = -markedHeight, .time = 300ms});
            for (const auto& group : flying) group->isVisible = false;
            auto gather = sprNewMod::playSprite(view_, "icon_gather", cardPlace);
            gather->setScale(1.5);
            // The dialog's row already carries the result of the swallowing, so a differing class
            // means that one was gained. With experience alone, the celebration ends here.
            gather->listener = owned(this, [this] { pet_->Class != shownClass_ ? showNewClass() : finish(); });
        };
        // With nothing to fly, no tween would ever call arrived, and the blocker would stay.
        if (flying.empty()) return arrived();
        for (std::size_t index = 0; index < flying.size(); ++index) {
            const bool isLast = index + 1 == flying.size();
            tween::to(
                flying[index],
                {.time = 300ms, .x = cardPlace.x, .y = cardPlace.y, .tag = effectTag, .onComplete = [arrived, isLast] {
                     // The flights take equally long, so the end of the last one stands for all,
                     // and the next stage starts once.
                     if (isLast) arrived();
                 }});
        }
    }

    void showNewClass() {
        // Wipes the old name away by sliding a mask across it, which clears the place where the
        // new name will settle.
        view_->name->setMask("assets/unpack/other/pet_name_wipe_mask.png");
        tween::to(view_->name, {.time = 200ms, .maskX = wipeWidth, .tag = effectTag, .onComplete = [this] {
                                    tween::to(view_->arrowLight,
                                              {.time = 200ms, .maskX = lightReach, .tag = effectTag});
                                    for (const auto& text : view_->increases) {
                                        // A shift from where the text stands, not a position: the
                                        // rises slide 110 to the left.
                                        tween::to(text, {.time = 200ms, .x = -110, .delta = true, .tag = effectTag});
                                    }
                                    // As long as the slides above, so that the name starts to grow
                                    // when they have ended.
                                    timer::after(this, 200ms, [this] { growNewName(); });
                                }});
    }

    /// The new name swells while the arrow fades; then the bonuses roll up, and then the name settles in its place.
    void growNewName() {
        tween::to(view_->arrow, {.time = 300ms, .alpha = 0, .tag = effectTag});
        tween::to(view_->newNameGroup,
                  {.time = 300ms, .scale = 1.2, .tag = effectTag, .onComplete = [this] { rollBonuses(); }});
    }

    void rollBonuses() {
        const auto& pet = *pet_;
        const auto rows = petMod::getBuffShowCfg(pet.BeastType, pet.BeastQuality);
        const std::size_t count = std::min(rows.size(), view_->values.size());
        // Without a buff there is no last row to go on from, so the name is settled directly;
        // otherwise the dialog would stay blocked.
        if (count == 0) return settleNewName();
        for (std::size_t index = 0; index < count; ++index) {
            view_->increases[index]->setText("");
            const auto value = view_->values[index];
            // The pet already has its new class, so the number to start from is worked out anew
            // for the class below it. The end of the roll is the buff that the pet now holds.
            const double from = petMod::getPetBuffValue(pet.BeastType, pet.BeastQuality, pet.Level, pet.Rank,
                                                        pet.Class - 1, rows[index].key);
            const double to = pet.Buffs.*rows[index].buff;
            // The rows are animated side by side with the same times, and the last one alone leads
            // on to the name.
            const bool isLast = index + 1 == count;
            tween::to(value,
                      {.time = 200ms, .scale = 1.2, .tag = effectTag, .onComplete = [this, value, from, to, isLast] {
                           // The value has swollen by now. It counts for 300 ms with one decimal,
                           // as the buffs are shown, and then shrinks back to its size.
                           animations::numEffect(value, {.beginNum = from,
                                                         .endNum = to,
                                                         .time = 300ms,
                                                         .suffix = "%",
                                                         .precision = 1,
                                                         .onEnd = owned(this, [this, value, isLast] {
                                                             tween::to(value, {.time = 200ms,
                                                                               .scale = 1,
                                                                               .tag = effectTag,
                                                                               .onComplete = [this, isLast] {
                                                                                   if (isLast) settleNewName();
                                                                               }});
                                                         })});
                       }});
            const auto up = view_->upArrows[index];
            // The small arrow climbs by 20 beside its value and then fades out. Nothing waits for
            // it.
            tween::to(up, {.time = 200ms, .y = -20, .delta = true, .tag = effectTag, .onComplete = [up] {
                               tween::to(up, {.time = 300ms, .alpha = 0, .tag = effectTag});
                           }});
        }
    }

    void settleNewName() {
        tween::to(view_->newNameGroup, {.time = 300ms, .scale = 1, .tag = effectTag, .onComplete = [this] {
                                            // The new name shrinks first and then moves to the
                                            // place of the wiped one, where the next draw will put
                                            // the pet's present name.
                                            tween::to(view_->newNameGroup, {.time = 300ms,
                                                                            .x = namePlace.x,
                                                                            .y = namePlace.y,
                                                                            .tag = effectTag,
                                                                            .onComplete = [this] { finish(); }});
                                        }});
    }

    // The end of each path through the celebration, with or without a new class. rebuild makes
    // afresh what the animations have moved, masked or hidden, so none of it has to be put back
    // here.
    void finish() {
        blocker_->removeSelf();
        // The exchange empties returned_, so that the same goods are not shown again after the
        // next swallowing.
        if (!returned_.empty()) petUi::swallowBackAwardBox(std::exchange(returned_, {}));
        // Stops what is still running, such as the fading arrows, before rebuild removes the
        // objects that it moves.
        tween::cancelTag(effectTag);
        rebuild();
    }

    Row<Pet> pet_;
    PopupBox box_;
    Shared<ClassUpView> view_;
    Object blocker_;
    int shownClass_ = 0;
    Shared<SwallowGrid> grid_;
    Awards returned_;
    eventManager::Listener listener_;
};

}  // namespace

// The row is shared with the pet list and not a snapshot, which is what lets the dialog see the
// new class after the request.
void openClassUp(Row<Pet> pet) {
    display::make<ClassUpObject>(globalGroup(), std::move(pet));
}

}  // namespace petGrowth
