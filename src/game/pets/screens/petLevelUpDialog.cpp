// Feeding experience pills to a pet.
#include <fmt/format.h>

#include <algorithm>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/petUi.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/pets/model/petRules.h"
#include "game/pets/screens/petGrowthDialogs.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace petGrowth {
namespace {

using enums::goodsType::PET_EXP_ITEM;

// Rows in the box are placed from `top`, its upper edge when it is centred on the screen, so a
// change of height moves them along with that edge.
constexpr double boxHeight = 900;
constexpr double top = HALF_H - boxHeight / 2;
// The line on which the centres of the pill icons lie, and the caption that stands in for them
// when there are none.
constexpr double stripY = top + 600;
constexpr double cellPitch = 130;
constexpr double stripLeft = 40;
constexpr double stripWidth = SCREEN_W - 2 * stripLeft;
/// From the icon's top edge to below its name.
constexpr double stripHeight = 150;
// An icon's centre below the top of the scroll view. The view is placed this much above stripY, so
// the two offsets cancel out and the icons are centred on stripY.
constexpr double iconY = 60;
constexpr Millis flyTime = 200ms;
// Pacing of the celebration: 200 ms of flight, then 800 ms for the new level to show, then 1000 ms
// of counting, about 2 seconds in all when the level rises.
constexpr Millis rollDelay = 800ms;
constexpr Millis rollTime = 1000ms;

std::int64_t pillExp(int itemId) {
    return goodsMod::getItemCfg(PET_EXP_ITEM, itemId).Exp;
}

// The count in the bag at the time of the call, or 0 when the bag has no entry for the pill.
std::int64_t held(int itemId) {
    const auto entry = logicMod::getItemInfo(PET_EXP_ITEM, itemId);
    return entry ? entry->Count : 0;
}

/// The pills of experience in a strip that scrolls sideways, with the frame round the chosen one.
class PillStrip : public display::GroupObject {
public:
    void build() {
        view = widget::newScrollView({.parent = this,
                                      .left = stripLeft,
                                      .top = stripY - iconY,
                                      .width = stripWidth,
                                      .height = stripHeight,
                                      .verticalScrollDisabled = true});
    }

    // Takes the list of pills and sorts it by ItemId. Cells, frame and flight all find their
    // places by index in this list, so it must be read before draw.
    void read() {
        pills = goodsMod::getItemListWithItemType(PET_EXP_ITEM);
        std::ranges::stable_sort(pills, {}, [](const Row<BagEntry>& pill) { return pill->ItemId; });
    }

    /// The cells of the pills read when the dialog opened, each with the count now in the bag: a pill used up keeps
    /// its cell, at 0.
    void draw() {
        view->content()->removeChildren();
        // The content is never narrower than the view; it becomes wider once the pills need more
        // than stripWidth.
        view->setScrollWidth(std::max(stripWidth, cellPitch * static_cast<double>(pills.size())));
        for (std::size_t index = 0; index < pills.size(); ++index) {
            const auto pill = pills[index];
            const Point at = cellInStrip(static_cast<std::ptrdiff_t>(index));
            const auto icon = goodsMod::addAwardCell(
                                  {.parent = view->content(),
                                   .x = at.x,
                                   .y = at.y,
                                   .goods = {.Type = PET_EXP_ITEM, .Id = pill->ItemId, .Count = held(pill->ItemId)},
                                   .size = 100,
                                   .nameAt = {0, 66},
                                   .nameSize = 16,
                                   .nameColor = dialogParts::bodyColor})
                                  .icon;
            // The id is captured by value, so the tap does not depend on the loop's pill or on its
            // index.
            icon->onTap([this, id = pill->ItemId] { onPick(id); });
        }
        // The frame was removed with the other children, so it is made again after the cells,
        // which puts it above them. It stays hidden until frameCell runs, so a redraw has to be
        // followed by a new selection.
        frame_ = imageMod::create(view->content(), "other", 1, "item_chosen");
        frame_->setScale(0.8);
        frame_->isVisible = false;
    }

    /// Frames the cell at `index`.
    void frameCell(std::ptrdiff_t index) {
        frame_->isVisible = true;
        frame_->setPosition(cellInStrip(index));
    }

    /// A cell's centre in the strip's content: centred while they all fit, else from its left edge.
    Point cellInStrip(std::ptrdiff_t index) const {
        // In a strip 560 wide, 3 pills use 390, so the first centre is at (560 - 390 + 130) / 2 =
        // 150 and the others at 280 and 410, even about the middle. Five pills use 650, so they
        // start at 130 / 2 = 65 and scroll.
        const double used = cellPitch * static_cast<double>(pills.size());
        const double first = used <= stripWidth ? (stripWidth - used + cellPitch) / 2 : cellPitch / 2;
        return {first + cellPitch * static_cast<double>(index), iconY};
    }

    /// A cell's centre in the box, with the strip at its start.
    Point cellPlace(int itemId) const {
        // An id that is not in the list gets the place of the first cell.
        const auto found =
            std::ranges::find_if(pills, [&](const Row<BagEntry>& pill) { return pill->ItemId == itemId; });
        const Point at = cellInStrip(found == pills.end() ? 0 : std::distance(pills.begin(), found));
        // Adds the left and top of the scroll view to go from strip to box coordinates. Any
        // scrolling is left out, which is why celebrate returns the strip to its start first.
        return {stripLeft + at.x, stripY - iconY + at.y};
    }

    /// Runs with the pill that a tap chose.
    display::Callback<void(int)> onPick{this};
    widget::ScrollView view;
    Rows<BagEntry> pills;

private:
    Image frame_;
};

// The choice of a pill and its count drive the dialog. A tap calls select, which sets the slider's
// range; the slider calls preview, which shows the outcome and stores the count; use sends that
// count, and celebrate plays the result and selects again for the next round.
class LevelUpObject : public display::GroupObject {
public:
    void build(Row<Pet> pet) {
        pet_ = std::move(pet);
        // Kept apart from pet_, whose level has already changed by the time celebrate needs the
        // old one.
        shownLevel_ = pet_->Level;
        box_ = gameUiMod::createPopupBoxBg({.parent = this, .height = boxHeight, .titleText = "升级"});
        card_ = headMod::newPetCard({.parent = box_,
                                     .x = HALF_W,
                                     .y = top + 170,
                                     .beastType = pet_->BeastType,
                                     .beastQuality = pet_->BeastQuality,
                                     .level = pet_->Level,
                                     .rank = pet_->Rank,
                                     .hideBg = true});
        card_->setScale(0.85);
        petUi::addClassName(box_, {HALF_W, top + 282}, pet_->BeastType, pet_->BeastQuality, pet_->Class);
        dialogParts::addHeading(box_, top + 315, "●提升侍卫战斗加成", false);
        const auto rows = petMod::getBuffShowCfg(pet_->BeastType, pet_->BeastQuality);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const Point at = petGrowth::buffCell(index, top + 360, 36);
            dialogParts::addLabel(box_, at, rows[index].text + " : ", 22);
            // The value stands 80 points right of its label and starts empty; showBuffs fills it
            // in by the same index.
            buffs_.push_back(dialogParts::addLabel(box_, {at.x + 80, at.y}, "", 22, dialogParts::enoughColor));
        }
        dialogParts::addLabel(box_, {70, top + 480}, "经验 : ", 22);
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = box_, .x = 330, .y = top + 480, .barType = 1, .barName = "bar_green", .anchor = Anchor::center});
        expText_ = uiMod::strokeText({.parent = box_, .x = 330, .y = top + 480, .size = 18});
        dialogParts::addCaption(box_, {HALF_W, top + 520}, "点击选择使用道具", 20);
        strip_ = display::make<PillStrip>(box_);
        strip_->onPick = [this](int itemId) { select(itemId); };
        empty_ = dialogParts::addCaption(box_, {HALF_W, stripY}, "当前没有经验丹", 24);
        // The range is 0 to 0 until select sets it from the pills held.
        slider_ = gameUiMod::createMySlider({.parent = box_,
                                             .x = HALF_W,
                                             .y = top + 700,
                                             .minNum = 0,
                                             .maxValue = 0,
                                             .showNum = true,
                                             .haveSliderTxt = true,
                                             .updateUi = [this](std::int64_t count) { preview(count); }});
        myWidget::textButton(
            {.parent = box_, .x = HALF_W, .y = top + 800, .text = "使   用", .isRed = true, .onRelease = [this] {
                 use();
             }});
        // The only read of the list, so cells keep their order and number while the dialog is
        // open. The selection comes last because it writes to the slider, bar, texts and card made
        // above.
        strip_->read();
        drawStrip();
        const auto& pills = strip_->pills;
        select(pills.empty() ? std::optional<int>{} : std::optional<int>{pills.front()->ItemId});
    }

private:
    void drawStrip() {
        strip_->draw();
        empty_->isVisible = strip_->pills.empty();
    }

    // Chooses a pill, or none for an empty optional, then sets the slider's range and returns the
    // preview to a count of 0.
    void select(std::optional<int> itemId) {
        selected_ = itemId;
        const auto& pills = strip_->pills;
        // An empty itemId matches no pill, so having no choice and having an unknown id both take
        // the branch below.
        const auto found =
            std::ranges::find_if(pills, [&](const Row<BagEntry>& pill) { return itemId && pill->ItemId == *itemId; });
        if (found == pills.end()) {
            // The choice is cleared before preview, which would otherwise look up the experience
            // of a pill that is not there.
            selected_.reset();
            slider_->setMaxValue(0);
            return preview(0);
        }
        strip_->frameCell(std::distance(pills.begin(), found));
        const std::int64_t owned = held(*itemId);
        const std::int64_t each = pillExp(*itemId);
        std::int64_t needed = 0;
        // A pill worth no experience leaves needed at 0 and is never used as a divisor.
        if (each > 0) {
            // Rounds up to whole pills: with 250 experience remaining and 100 a pill, (250 + 99) /
            // 100 = 3.
            needed = (petMod::getPetMaxLvRemainExp(pet_->BeastId) + each - 1) / each;
            // The last pill, added by rounding up, may carry the pet past the player's own level.
            // In that case one fewer is suggested, 2 instead of 3 in the example above.
            if (needed > 0 &&
                petMod::getPetAfterAddExpLevel(pet_->BeastId, needed * each) > runtime::data::Role.RoleLevel)
                --needed;
        }
        // The range covers every pill held, while the suggested value is capped by the stock: with
        // 2 held and 3 needed it is 2.
        slider_->setMaxValue(owned);
        slider_->setNeedValue(std::min(owned, needed));
        preview(0);
    }

    // Experience needed for the next level, or 0 when there is no row for it, which preview shows
    // as a full bar.
    std::int64_t need() const {
        const auto next = petMod::getPetLevelCfg(logicMod::plusOne(pet_->Level));
        return next ? next->NeedExp : 0;
    }

    // Shows what `count` of the chosen pill would do, without changing the pet, and stores the
    // count for use. The total is set against the present level's need even when it goes beyond
    // it: 50 held plus 2 pills of 100 reads "250/120" with a full bar.
    void preview(std::int64_t count) {
        count_ = count;
        const std::int64_t added = selected_ ? count * pillExp(*selected_) : 0;
        const std::int64_t total = pet_->Exp + added;
        expText_->setText(fmt::format("{}/{}", total, need()));
        bar_->setBarScale(need() == 0 ? 1 : std::min(1.0, static_cast<double>(total) / static_cast<double>(need())));
        const int level = petMod::getPetAfterAddExpLevel(pet_->BeastId, added);
        showBuffs(level);
        // The green level appears only if the pills would change the level; an empty optional
        // stands for no change.
        card_->setPetGreenLv(level != pet_->Level ? std::optional<int>{level} : std::nullopt);
    }

    // Works the bonuses out for any given level from the pet's type, quality, rank and class
    // instead of reading pet.Buffs. That lets it show a level not reached yet in preview, and the
    // old level in celebrate.
    void showBuffs(int level) {
        const auto rows = petMod::getBuffShowCfg(pet_->BeastType, pet_->BeastQuality);
        for (std::size_t index = 0; index < rows.size() && index < buffs_.size(); ++index) {
            const double value = petMod::getPetBuffValue(pet_->BeastType, pet_->BeastQuality, level, pet_->Rank,
                                                         pet_->Class, rows[index].key);
            buffs_[index]->setText("+" + petUi::buffText(value));
        }
    }

    void use() {
        // A count of 0 sends nothing and gives the first reason that applies: no pill chosen, the
        // pet already at the player's level, or the slider left at 0.
        if (count_ == 0) {
            if (!selected_) return gameUiMod::showMsgPopup("当前没有经验丹");
            if (pet_->Level == runtime::data::Role.RoleLevel) return gameUiMod::showMsgPopup("灵兽已到达当前最高等级!");
            return gameUiMod::showMsgPopup("请选择要使用的经验丹数量");
        }
        // A count other than 0 goes with a chosen pill, since select brings the count back to 0
        // whenever it clears the choice.
        petMod::petLevelUp(pet_->BeastId, PET_EXP_ITEM, *selected_, count_, owned(this, [this] { celebrate(); }));
    }

    // Runs as the callback of petLevelUp: refreshes the strip, flies a copy of the used pill to
    // the card, and goes on to levelRose if the level changed.
    void celebrate() {
        // Holds off touches during the animation. Each way out has to remove it: an unchanged
        // level, a pet with no bonus rows, or the end of the last count.
        auto blocker = uiMod::createTouchBlocker(this);
        blocker->alpha = 0.01;
        musicMod::play(sounds::cure);
        const int oldLevel = shownLevel_;
        const int usedPill = selected_.value_or(0);
        // Redraws the cells with the counts now in the bag. This hides the frame, and the select
        // that follows puts it back and gives the slider its new range.
        drawStrip();
        const auto& pills = strip_->pills;
        select(selected_ ? selected_ : pills.empty() ? std::optional<int>{} : std::optional{pills.front()->ItemId});
        // The select above has just previewed the pet's present level. The old bonuses are put
        // back and the green level is cleared, so that the rise can be seen to start from them.
        showBuffs(oldLevel);
        card_->setPetGreenLv();
        // Must come before cellPlace, whose result holds only for a strip at its start.
        strip_->view->scrollToPosition({.x = 0, .time = {}});
        const Point from = strip_->cellPlace(usedPill);
        auto copy = headMod::newItemIcon({.parent = box_,
                                          .x = from.x,
                                          .y = from.y,
                                          .itemType = PET_EXP_ITEM,
                                          .itemId = usedPill,
                                          .width = 100,
                                          .height = 100});
        const Point card = card_->position();
        tween::to(copy, {.time = flyTime, .x = card.x, .y = card.y, .onComplete = [this, copy, blocker, oldLevel] {
                             copy->removeSelf();
                             sprNewMod::playSprite(box_, "icon_gather", card_->position())->setScale(1.5);
                             // Pills that add experience without a new level end here, with no
                             // swelling or counting.
                             if (pet_->Level == oldLevel) return blocker->removeSelf();
                             levelRose(blocker, oldLevel);
                         }});
    }

    /// The new level swells on the card, and each bonus counts up from the old level's to the new.
    void levelRose(const Object& blocker, int oldLevel) {
        card_->setPetWhiteLv(pet_->Level);
        sprNewMod::playSprite(box_, "pet_level_up", card_->position())->setScale(0.85);
        card_->setPetWhiteZoom();
        // Moves the baseline on, so the next celebration counts from this level.
        shownLevel_ = pet_->Level;
        timer::after(this, rollDelay, [this, blocker, oldLevel] {
            const auto rows = petMod::getBuffShowCfg(pet_->BeastType, pet_->BeastQuality);
            const std::size_t count = std::min(rows.size(), buffs_.size());
            // With no bonus to count there would be no last onEnd to remove the blocker.
            if (count == 0) return blocker->removeSelf();
            for (std::size_t index = 0; index < count; ++index) {
                // The start is worked out for the old level with the pet's rank and class, while
                // the end is read from the pet's own Buffs.
                const double from = petMod::getPetBuffValue(pet_->BeastType, pet_->BeastQuality, oldLevel, pet_->Rank,
                                                            pet_->Class, rows[index].key);
                // All the counts start together and last rollTime, so only the last one needs a
                // listener: with 4 bonuses the one at index 3 removes the blocker, and it is
                // removed once.
                animations::numEffect(
                    buffs_[index],
                    {.beginNum = from,
                     .endNum = pet_->Buffs.*rows[index].buff,
                     .time = rollTime,
                     .prefix = "+",
                     .suffix = "%",
                     .precision = 1,
                     .onEnd = index + 1 < count ? animations::Listener{} : animations::Listener{owned(this, [blocker] {
                         blocker->removeSelf();
                     })}});
            }
        });
    }

    Row<Pet> pet_;
    PopupBox box_;
    PetCard card_;
    std::vector<Text> buffs_;
    ProgressBar bar_;
    StrokeText expText_;
    Shared<PillStrip> strip_;
    Text empty_;
    Slider slider_;
    // Empty when no pill is chosen; otherwise the ItemId of a pill in the strip's list.
    std::optional<int> selected_;
    // The count last previewed, which is what use sends.
    std::int64_t count_ = 0;
    // The level the dialog last presented as reached. It trails pet_->Level from the moment the
    // pills take effect until levelRose catches it up.
    int shownLevel_ = 0;
};

}  // namespace

void openLevelUp(Row<Pet> pet) {
    display::make<LevelUpObject>(globalGroup(), std::move(pet));
}

// Qualities run from 1 to 6 and are clamped before they become an index, so 0 gives "C" like 1,
// and 9 gives "SSS" like 6.
std::string gradeLetter(int quality) {
    static constexpr std::array<const char*, 6> letters{"C", "B", "A", "S", "SS", "SSS"};
    return letters[static_cast<std::size_t>(std::clamp(quality, 1, 6) - 1)];
}

// Fills the two columns row by row. With a first row at 360 and a gap of 36, index 3 lands in the
// right column of the second row, at (56 + 276, 360 + 36) = (332, 396). A rise in the left column
// starts at 56 + 172 = 228, well short of the right label at 332.
Point buffCell(std::size_t index, double firstRowY, double rowGap) {
    constexpr double left = 56;
    constexpr double columnGap = 276;
    return {left + columnGap * static_cast<double>(index % 2), firstRowY + rowGap * static_cast<double>(index / 2)};
}

}  // namespace petGrowth
