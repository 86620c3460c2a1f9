// The card of one of the player's pets, through which a swipe pages.
#include <fmt/format.h>

#include "core/event/eventManager.h"
#include "core/event/listening.h"
#include "core/globals.h"
#include "game/common/headCards.h"
#include "game/common/petUi.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRules.h"
#include "game/pets/screens/petGrowthDialogs.h"
#include "game/pets/screens/petListTabs.h"
#include "game/rules/rounding.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/progressBars.h"

namespace petInfoDialog {
namespace {

// Both halves of the page fade carry this tag, so close can cancel whichever is running.
constexpr auto pageTag = "petInfoPage";
// The band that takes swipes runs from 80 to 480, so its middle is at 280, the height of the two
// arrows.
constexpr double bandTop = 80;
constexpr double bandBottom = 480;
// A swipe must travel further than this: 81 points turn the page, exactly 80 do not.
constexpr double swipe = 80;

// Shift of a pet's sprite from its usual place, which drawPet adds to (HALF_W, 300). Type 9 thus
// stands at (HALF_W - 28, 230), and a type not listed here is not shifted.
Point spriteOffset(int beastType) {
    switch (beastType) {
        case 1:
        case 2:
        case 3:
        case 8:
        case 11:
            return {30, -40};
        case 4:
        case 5:
        case 6:
            return {5, -50};
        case 7:
            return {-5, 5};
        case 9:
        case 12:
        case 13:
            return {-28, -70};
        case 10:
            return {0, -20};
        default:
            return {};
    }
}

// The background, band and buttons are built once, while everything that depends on the pet sits
// in content_. Paging empties and redraws that group through drawPet; a growth event only runs
// refresh, which updates the widgets drawPet left in the fields.
class PetInfoObject : public display::GroupObject {
public:
    void build(Row<Pet> pet) {
        pet_ = std::move(pet);
        swallowInput();
        display::newImage(this, "assets/unpack/bg/pet_info_bg.jpg", SCREEN_CENTER);
        sprNewMod::playSprite(this, "headEffect", {HALF_W, 40}, {.loopCount = 0, .removeAtEnd = false});
        myWidget::createButton(
            {.parent = this, .x = 56, .y = 44, .defaultFile = "btn_big_back_1", .audioIndex = 4, .onRelease = [this] {
                 close();
             }});
        addBand();
        // A group of its own lets page fade and rebuild the pet without touching the back button,
        // band or growth buttons.
        content_ = display::newGroup(this);
        // Comes before the listeners, because refresh writes to labels, stars and a bar that exist
        // only once drawPet has run.
        drawPet();
        const auto redraw = [this] { refresh(); };
        const Owner owner = listening_.start(this);
        eventManager::addEventListener(events::petLevelUp, owner, redraw);
        eventManager::addEventListener(events::petRankUp, owner, redraw);
        eventManager::addEventListener(events::petClassUp, owner, redraw);
        addButtons();
        // The card starts one screen height down and slides up to 0; close plays the same move
        // backwards.
        y = SCREEN_H;
        tween::to(this, {.time = 300ms, .y = 0});
    }

private:
    void addBand() {
        auto band = display::newRect(this, {HALF_W, (bandTop + bandBottom) / 2}, {SCREEN_W, bandBottom - bandTop},
                                     Color::black());
        // The band is all but invisible, as it is there for its touches. The arrows only mark the
        // sides and have no handler of their own.
        band->alpha = 0.01;
        imageMod::create(this, "other", 1, "trials_arrow_left", {24, 280});
        imageMod::create(this, "other", 1, "trials_arrow_right", {SCREEN_W - 24, 280});
        band->onTouch([this](const TouchEvent& event) {
            // Only the end of a touch counts, and none counts while a page is fading, so a second
            // swipe can't start another change of pet halfway.
            if (!event.isOver() || isPaging_) return;
            // A touch that ends above or below the band does nothing, however far it went
            // sideways.
            if (event.y < bandTop || event.y > bandBottom) return;
            const double moved = event.travel().x;
            // A drag to the left, with negative travel, goes to the next pet in the list, and one
            // to the right to the previous.
            if (moved < -swipe) page(1);
            if (moved > swipe) page(-1);
        });
    }

    void addButtons() {
        // Makes a release handler that opens a growth dialog 1 ms later instead of inside the
        // handler. The lambda reads pet_ when the timer fires, so after paging the same buttons
        // open the dialog for the pet now on show.
        const auto later = [this](void (*open)(Row<Pet>)) {
            return [this, open] { timer::after(this, 1ms, [this, open] { open(pet_); }); };
        };
        myWidget::textButton({.parent = this,
                              .x = 120,
                              .y = 1070,
                              .text = "升   星",
                              .scaleNum = 1.8,
                              .onRelease = later(petGrowth::openRankUp)});
        myWidget::textButton({.parent = this,
                              .x = HALF_W,
                              .y = 1070,
                              .text = "进   阶",
                              .scaleNum = 1.8,
                              .onRelease = later(petGrowth::openClassUp)});
        myWidget::textButton({.parent = this,
                              .x = 520,
                              .y = 1070,
                              .text = "升   级",
                              .isRed = true,
                              .scaleNum = 1.8,
                              .onRelease = later(petGrowth::openLevelUp)});
    }

    // Rebuilds the whole content for pet_. Removing the children also takes away the widgets
    // behind name_, stars_, the labels, the bar and buffs_, so each of these fields is set again
    // before refresh uses it.
    void drawPet() {
        content_->removeChildren();
        const auto& pet = *pet_;
        const Point offset = spriteOffset(pet.BeastType);
        headMod::newPetSprite(content_, pet.BeastType, {HALF_W + offset.x, 300 + offset.y});
        if (pet.Seat > 0) imageMod::create(content_, "other", 2, "pet_in_formation", {540, 130});
        name_ = petUi::addNamePlate(content_, {HALF_W, 110}, pet.BeastType, pet.BeastQuality, pet.Class);
        imageMod::create(content_, "box", 2, "box_pet_star_bg", {HALF_W, 460});
        stars_ = petUi::createPetStar(content_, pet.Rank);
        stars_->setPosition(HALF_W, 460);
        headMod::newPetCard({.parent = content_,
                             .x = 110,
                             .y = 600,
                             .beastType = pet.BeastType,
                             .beastQuality = pet.BeastQuality,
                             .level = pet.Level,
                             .hideBg = true})
            ->setScale(0.7);
        // This label and the power and experience labels start without text; the refresh at the
        // end fills them in.
        level_ = uiMod::strokeText(
            {.parent = content_, .x = 200, .y = 560, .size = 26, .color1 = 14, .anchor = Anchor::left});
        power_ = uiMod::strokeText(
            {.parent = content_, .x = 200, .y = 600, .size = 26, .color1 = 6, .anchor = Anchor::left});
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = content_, .x = 400, .y = 645, .barType = 5, .barName = "bar_green", .anchor = Anchor::center});
        exp_ = uiMod::strokeText({.parent = content_, .x = 400, .y = 645, .size = 18});
        uiMod::strokeText({.parent = content_,
                           .x = 60,
                           .y = 720,
                           .str = "●侍卫战斗加成(上阵后生效)",
                           .size = 24,
                           .color1 = 4,
                           .anchor = Anchor::left});
        buffs_ = petUi::addBuffRows(content_, {90, 790}, pet.BeastType, pet.BeastQuality, pet.Buffs);
        refresh();
    }

    // Brings the level, power, experience, bonuses, stars and name plate in line with pet_. It
    // runs at the end of drawPet and after each of the three growth events.
    void refresh() {
        const auto& pet = *pet_;
        level_->setText(fmt::format("Lv.{}", pet.Level));
        power_->setText(fmt::format("战力 : {}", pet.Power));
        // The experience needed is read from the next level's row. Where there is no such row it
        // counts as 0, and the label then ends in "/0".
        const auto next = petMod::getPetLevelCfg(logicMod::plusOne(pet.Level));
        const std::int64_t need = next ? next->NeedExp : 0;
        exp_->setText(fmt::format("{}/{}", pet.Exp, need));
        // A need of 0 shows a full bar and avoids the division. Otherwise 30 of 120 gives 0.25,
        // and 150 of 120 is capped at 1.
        bar_->setBarScale(need == 0 ? 1 : std::min(1.0, static_cast<double>(pet.Exp) / static_cast<double>(need)));
        const auto rows = petMod::getBuffShowCfg(pet.BeastType, pet.BeastQuality);
        // Rows and labels are paired by index, and the double bound stops at the shorter of the
        // two lists.
        for (std::size_t index = 0; index < rows.size() && index < buffs_.size(); ++index) {
            buffs_[index]->setText(petUi::buffText(pet.Buffs.*rows[index].buff));
        }
        // The place is read before the old stars go, so the new ones land on the same spot. The
        // name plate below is replaced in the same way.
        const Point at = stars_->position();
        stars_->removeSelf();
        stars_ = petUi::createPetStar(content_, pet.Rank);
        stars_->setPosition(at);
        const Point plate = name_->position();
        name_->removeSelf();
        name_ = petUi::addNamePlate(content_, plate, pet.BeastType, pet.BeastQuality, pet.Class);
    }

    // Moves by `step` through the list sorted by power, wrapping at both ends. The list is fetched
    // anew on each swipe, and the current pet is found in it by BeastId.
    void page(int step) {
        const auto pets = petMod::getPetListSortWithPower();
        const auto found =
            std::ranges::find_if(pets, [this](const Row<Pet>& pet) { return pet->BeastId == pet_->BeastId; });
        // A pet that is not in the list can't be paged from. This also catches an empty list
        // before its size is used as a divisor below.
        if (found == pets.end()) return;
        const auto count = static_cast<std::ptrdiff_t>(pets.size());
        // Adding count keeps the sum from going negative: with 5 pets, a step of -1 from index 0
        // gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index 4 gives 0.
        const auto index = (std::distance(pets.begin(), found) + step + count) % count;
        const auto next = pets[static_cast<std::size_t>(index)];
        // With a single pet the step wraps back to it, and there is nothing to fade.
        if (next == pet_) return;
        isPaging_ = true;
        // The pet is swapped while the content is fully faded out. drawPet replaces only the
        // children of content_, so the group keeps its alpha of 0 until the second tween brings it
        // back, and only the end of that tween allows swipes again.
        tween::to(content_, {.time = 200ms, .alpha = 0, .tag = pageTag, .onComplete = [this, next] {
                                 pet_ = next;
                                 drawPet();
                                 tween::to(content_, {.time = 200ms, .alpha = 1, .tag = pageTag, .onComplete = [this] {
                                                          isPaging_ = false;
                                                      }});
                             }});
    }

    // Listening ends first, so a growth event no longer redraws a card that is sliding away. The
    // object is removed only when the slide is over.
    void close() {
        listening_.stop();
        tween::cancelTag(pageTag);
        tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    // The pet on show. page replaces it, and the growth buttons read it at the time they open a
    // dialog.
    Row<Pet> pet_;
    Group content_;
    Group name_;
    petUi::PetStar stars_;
    StrokeText level_;
    StrokeText power_;
    ProgressBar bar_;
    StrokeText exp_;
    // One text for each bonus, in the order refresh expects from getBuffShowCfg.
    std::vector<Text> buffs_;
    eventManager::Listening listening_;
    bool isPaging_ = false;
};

}  // namespace

Group create(Row<Pet> pet) {
    return display::make<PetInfoObject>(globalGroup(), std::move(pet));
}

}  // namespace petInfoDialog
