// The pet formation: six seats to fill, swap and empty, saved as the seats that changed.
#include "game/pets/sceneNames.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/petUi.h"
#include "game/common/smallWidgets.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRules.h"
#include "game/pets/model/petSeats.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

namespace {

using petMod::seatCount;

// Seats are numbered from 1, in two rows of three. Seat 5 gives column 1 and row 1, and so lies at
// HALF_W, 774.
constexpr Point firstSeat{HALF_W - 177, 520};
constexpr Point seatPitch{177, 254};
constexpr double cardLift = 5;
constexpr double tapSlack = 5;
// Drop areas of neighbours overlap sideways, as 2 * 100 is more than the pitch of 177. A card from
// seat 1 reaches seat 2 once it has moved more than 77 to the right.
constexpr double dropReach = 100;
constexpr std::array<const char*, 6> seatNames{"疾位置", "如位置", "风位置", "徐位置", "如位置", "林位置"};

Point seatPlace(int seat) {
    return {firstSeat.x + seatPitch.x * ((seat - 1) % 3), firstSeat.y + seatPitch.y * ((seat - 1) / 3)};
}

Point cardPlace(int seat) {
    const Point at = seatPlace(seat);
    return {at.x, at.y - cardLift};
}

void refuseLocked(int seat) {
    gameUiMod::showMsgPopup(fmt::format("正殿{}级解锁", petMod::getSeatLockStuts(seat).level));
}

// The colour for labels, for figures equal to the chosen pet's, and for all figures while no pet
// is chosen.
constexpr int evenColour = 4;

int colourAgainst(double figure, std::optional<double> chosen) {
    if (!chosen) return evenColour;
    // Against a chosen 100, a figure of 120 gets colour 6, one of 80 gets 9, and 100 itself keeps
    // the even colour.
    return figure > *chosen ? 6 : figure < *chosen ? 9 : evenColour;
}

/// A label, and its figure in the colour of the comparison.
void addFigure(const Group& row, Point left, const std::string& label, const std::string& figure, double size,
               int colour) {
    uiMod::mulColorText({.parent = row,
                         .x = left.x,
                         .y = left.y,
                         .strs = {label, figure},
                         .colors = {evenColour, colour},
                         .size = size + addTxtSize});
}

class FormationTabObject : public tabPanel::TabContent {
public:
    void build() {
        saved_ = petMod::getFormation();
        power_ = uiMod::strokeText({.parent = this, .x = HALF_W, .y = 180, .size = 26, .color1 = 3});
        dialogParts::addCaption(this, {HALF_W, 225}, "上阵的灵兽，将影响对应位置上的侍卫；", 20, 1);
        dialogParts::addCaption(this, {HALF_W, 255}, "根据灵兽的能力，提升对应侍卫战斗属性。", 20, 1);
        imageMod::create(this, "box", 1, "box_formation", {HALF_W, 650});
        for (int seat = 1; seat <= seatCount; ++seat) addSeat(seat);
        // Made after the seats so that the cards lie above the slots, and before the first
        // `updateFormation`, which puts cards into it.
        cardLayer_ = display::newGroup(this);
        myWidget::textButton({.parent = this, .x = HALF_W - 150, .y = 1060, .text = "推荐阵容", .onRelease = [this] {
                                  // The recommendation is worked out at the first press and kept,
                                  // so later presses put the same formation back.
                                  if (!recommended_) recommended_ = petMod::recommendFormation();
                                  updateFormation(*recommended_);
                              }});
        myWidget::textButton(
            {.parent = this, .x = HALF_W + 150, .y = 1060, .text = "保存阵容", .isRed = true, .onRelease = [this] {
                 save();
             }});
        // Names all six seats, the empty ones too, so that `edited_` has an entry for each seat
        // from the start.
        PetFormation all;
        for (int seat = 1; seat <= seatCount; ++seat) all[seat] = saved_[seat];
        updateFormation(all);
    }

    // Each new showing of the tab may ask about unsaved changes once more. Hiding and removing
    // both call `hideJudge`, and the flag keeps one departure from asking twice.
    void afterShowTab() override { isAsked_ = false; }
    void afterHideTab() override { hideJudge(); }
    void removeTab() override { hideJudge(); }

private:
    void addSeat(int seat) {
        const auto lock = petMod::getSeatLockStuts(seat);
        const Point at = seatPlace(seat);
        auto place = imageMod::create(this, "other", 1, lock.isUnlocked ? "army_slot" : "army_slot_lock", at);
        // A locked seat gets a lock and a message about the level it needs, and the return keeps
        // it from ever opening the chooser. The state is read once, when the tab is built.
        if (!lock.isUnlocked) {
            imageMod::create(this, "other", 1, "icon_lock", at);
            place->onTap([seat] { refuseLocked(seat); });
            return;
        }
        imageMod::create(this, "other", 1, "army_slot_add", at);
        place->onTap([this, seat] { createFormationGroup(seat); });
    }

    // Takes only the seats to change; seats that aren't named keep their pet. Choosing, tapping,
    // swapping and recommending all go through here, so cards, `edited_` and the total power stay
    // in step.
    void updateFormation(const PetFormation& changes) {
        for (const auto& [seat, pet] : changes) {
            auto& card = cards_[seat];
            if (!pet) {
                if (card) card->removeSelf();
                card = nullptr;
            } else if (edited_[seat] != pet || !card) {
                if (card) card->removeSelf();
                card = addCard(seat, pet);
            } else {
                // The same pet with its card already there: the card is merely set in its place.
                // `drop` prepares its data so that a swap ends here and no card is built again.
                card->setPosition(cardPlace(seat));
            }
            // Written last, because the test above compares the new pet with the former one.
            edited_[seat] = pet;
        }
        std::int64_t total = 0;
        // Sums all of `edited_`, not just the changes, and an empty seat adds nothing.
        for (const auto& [seat, pet] : edited_) total += pet ? pet->Power : 0;
        power_->setText(fmt::format("灵兽阵容战力：{}", total));
    }

    PetCard addCard(int seat, const Row<Pet>& pet) {
        auto card = headMod::newPetCard({.parent = cardLayer_,
                                         .x = cardPlace(seat).x,
                                         .y = cardPlace(seat).y,
                                         .beastType = pet->BeastType,
                                         .beastQuality = pet->BeastQuality,
                                         .level = pet->Level,
                                         .rank = pet->Rank,
                                         .class_ = pet->Class});
        card->setScale(0.8);
        card->onTouch([this, seat, card](const TouchEvent& event) { touchCard(seat, card, event); });
        // The tap that follows a touch on the card is the card's too: it must not open the seat's chooser beneath.
        card->onTap([] {});
        return card;
    }

    int seatOf(const PetCard& card) const {
        // Finds the seat by the card itself, since a swap moves cards between seats. Seats start
        // at 1, so 0 is free to mean that the card sits nowhere.
        for (const auto& [seat, held] : cards_) {
            if (held == card) return seat;
        }
        return 0;
    }

    void touchCard(int, const PetCard& card, const TouchEvent& event) {
        // The seat given when the card was made is ignored, as it's out of date after a swap. A
        // card that has already been taken off gives 0, and its touch is dropped.
        const int seat = seatOf(card);
        if (seat == 0) return;
        if (event.phase == TouchPhase::began) {
            card->toFront();
            return;
        }
        const Point travel = event.travel();
        // A tap has to stay under 5 in both directions. A travel of 3 by 6 is already a drag.
        const bool isTap = std::abs(travel.x) < tapSlack && std::abs(travel.y) < tapSlack;
        if (!event.isOver()) {
            if (!isTap) card->setPosition(cardPlace(seat).x + travel.x, cardPlace(seat).y + travel.y);
            return;
        }
        musicMod::play(sounds::commonClick);
        if (isTap) {
            // The seat is emptied a moment later, so that the card isn't removed while its own
            // touch handler is still running.
            timer::after(this, 1ms, [this, seat] { updateFormation({{seat, nullptr}}); });
            return;
        }
        drop(seat, card);
    }

    void drop(int seat, const PetCard& card) {
        // Holds off other touches while the cards glide. Both ways out of this method remove it
        // when the 200 ms tween is done.
        auto blocker = uiMod::createTouchBlocker(this);
        blocker->alpha = 0.01;
        for (int target = 1; target <= seatCount; ++target) {
            if (target == seat) continue;
            const Point at = cardPlace(target);
            // Both distances have to be under 100. Where two areas overlap, the seat with the
            // lower number wins: a card let go midway between seats 2 and 3 is 88.5 from each and
            // goes to seat 2, unless it came from there.
            if (std::abs(at.x - card->x) >= dropReach || std::abs(at.y - card->y) >= dropReach) continue;
            if (!petMod::getSeatLockStuts(target).isUnlocked) {
                refuseLocked(target);
                // Leaves the loop for the tween at the end, which takes the card back to its own
                // seat.
                break;
            }
            const auto moving = edited_[seat];
            const auto former = edited_[target];
            // An empty target has no card to send back. The moving card then simply takes the
            // seat, and `former` is null.
            if (auto other = cards_[target]) {
                tween::to(other,
                          {.time = 200ms, .x = cardPlace(seat).x, .y = cardPlace(seat).y, .easing = easing::outBack});
            }
            tween::to(card, {.time = 200ms,
                             .x = at.x,
                             .y = at.y,
                             .easing = easing::outBack,
                             .onComplete = [this, seat, target, moving, former, blocker] {
                                 // Cards and pets are exchanged before `updateFormation` runs. It
                                 // then finds each pet unchanged with its card present, and only
                                 // sets the positions. Without this it would remove both cards and
                                 // build new ones.
                                 std::swap(cards_[seat], cards_[target]);
                                 edited_[seat] = former;
                                 edited_[target] = moving;
                                 updateFormation({{target, moving}, {seat, former}});
                                 blocker->removeSelf();
                             }});
            return;
        }
        // Reached when no open seat is near enough: the card glides back and the formation stays
        // as it was.
        tween::to(card, {.time = 200ms,
                         .x = cardPlace(seat).x,
                         .y = cardPlace(seat).y,
                         .easing = easing::outBack,
                         .onComplete = [blocker] { blocker->removeSelf(); }});
    }

    void save() {
        // `saved_` moves on in the callback, not when the button is pressed, so until then the
        // changes still count as unsaved.
        petMod::saveFormation(saved_, edited_, owned(this, [this] { saved_ = edited_; }));
    }

    /// When the player leaves with changes that are not saved, asks once whether to save them.
    void hideJudge() {
        // Compares the two formations, so a change that was undone by hand raises no question.
        if (isAsked_ || petMod::getChangeFormation(saved_, edited_).empty()) return;
        isAsked_ = true;
        // The question may outlive the tab, so the answer works on copies of both formations
        // instead of reading the members.
        const auto saved = saved_;
        const auto edited = edited_;
        // The tab may live on behind another tab, and then saves from what this save made of the seats.
        const auto onSaved = owned(this, [this, edited] { saved_ = edited; });
        gameUiMod::showConfirmDialog(
            {.content = "灵兽阵容发生变更，是否保存？",
             .okListener = [saved, edited, onSaved] { petMod::saveFormation(saved, edited, onSaved); }});
    }

    // Only declared here, since its body needs the complete `SeatChooserObject`, which follows
    // this class.
    void createFormationGroup(int seat);

    // The formation as last saved. `edited_` is what the player sees, and the difference between
    // the two is what a save sends.
    PetFormation saved_;
    PetFormation edited_;
    // The card on each seat, null where the seat is empty. It has to change together with
    // `edited_`, as `updateFormation` decides from both whether a card can stay.
    std::map<int, PetCard> cards_;
    std::optional<PetFormation> recommended_;
    StrokeText power_;
    Group cardLayer_;
    bool isAsked_ = false;
    friend class SeatChooserObject;
};

/// The pets that may take a seat, each with its figures against the one chosen.
class SeatChooserObject : public display::GroupObject {
public:
    // Tells three cases apart: no value means that nothing was picked and the seat stays, a null
    // row empties the seat, and a pet takes it.
    display::Callback<void(std::optional<Row<Pet>>)> onClose{this};

    void build(int seat, const PetFormation& edited) {
        seat_ = seat;
        uiMod::createTouchBlocker(this)->alpha = 0.01;
        panel_ = display::newGroup(this);
        display::newImage(panel_, "assets/unpack/bg/scene_bg_4.jpg", SCREEN_CENTER);
        imageMod::create(panel_, "text", 1, "text_formation", {HALF_W, 40});
        for (int place = 1; place <= seatCount; ++place) {
            // A small map of the formation, with the column shifted so that the middle one lies on
            // HALF_W. Seat 1 is at -90, 110 and seat 6 at +90, 180, counted from that middle.
            const Point at{HALF_W + 90.0 * ((place - 1) % 3 - 1), 110 + 70.0 * ((place - 1) / 3)};
            imageMod::create(panel_, "other", 1, "army_slot", at)->setScale(0.4);
            if (place == seat) imageMod::create(panel_, "other", 1, "trilas_map_flag", at)->setScale(0.6);
        }
        uiMod::createRegularNinePatchImage({.parent = panel_, .x = HALF_W, .y = 270, .width = 610, .height = 56});
        uiMod::mulColorText({.parent = panel_,
                             .x = 26,
                             .y = 270,
                             .strs = {"选择灵兽上阵后，根据灵兽属性加成，将提升战斗中",
                                      seatNames[static_cast<std::size_t>(seat - 1)], "的侍卫属性。"},
                             .colors = {10, 9, 10},
                             .size = 18});
        // The list is drawn from the formation being edited, not the saved one, so seats changed a
        // moment ago are taken into account.
        pets_ = petMod::getPetListFromSeatId(edited);
        panel_->y = SCREEN_H;
        // The panel slides up from below the screen first. The list and the close button come
        // after that, so the building of many rows doesn't fall into the slide.
        tween::to(panel_,
                  {.time = 300ms, .y = 0, .onComplete = [this] { timer::after(this, 10ms, [this] { addList(); }); }});
    }

private:
    void addList() {
        myWidget::closeButton(panel_, {SCREEN_W - 34, 36}, [this] { close(); });
        list_ = widget::newScrollView(
            {.parent = panel_, .left = 0, .top = 300, .height = SCREEN_H - 320, .horizontalScrollDisabled = true});
        redraw();
    }

    void redraw() {
        // Every choice rebuilds all rows, because each figure's colour and each button depend on
        // the chosen pet.
        list_->content()->removeChildren();
        // Folds "nothing picked" and "picked, then sent to rest" into one null, as neither gives a
        // pet to compare with.
        const Row<Pet> chosen = chosen_ && *chosen_ ? *chosen_ : nullptr;
        for (std::size_t index = 0; index < pets_.size(); ++index) {
            const auto& pet = pets_[index];
            // Rows are 220 apart and their boxes 210 high, which leaves a gap of 10.
            auto row = display::newGroup(list_->content(), {HALF_W, 110 + 220.0 * static_cast<double>(index)});
            imageMod::create(row, "box", 2, "box_list")->setSize({600, 210});
            headMod::newPetCard({.parent = row,
                                 .x = -220,
                                 .beastType = pet->BeastType,
                                 .beastQuality = pet->BeastQuality,
                                 .level = pet->Level,
                                 .rank = pet->Rank,
                                 .class_ = pet->Class})
                ->setScale(0.7);
            auto name = dialogParts::addLabel(
                row, {-130, -70}, petMod::getPetCompleteName(pet->BeastType, pet->BeastQuality, pet->Class), 24);
            uiMod::setNewFontColorId(name, petMod::getPetClassColor(pet->Class));
            addFigure(row, {-130, -36}, "战力 : ", std::to_string(pet->Power), 20,
                      colourAgainst(static_cast<double>(pet->Power),
                                    chosen ? std::optional<double>(static_cast<double>(chosen->Power)) : std::nullopt));
            const auto looks = petMod::getBuffShowCfg(pet->BeastType, pet->BeastQuality);
            for (std::size_t at = 0; at < looks.size(); ++at) {
                const double value = pet->Buffs.*looks[at].buff;
                // Two columns, 150 apart, filled row by row. Buff 3 goes to the second column of
                // the second line, at 20, 26.
                addFigure(
                    row, {-130 + 150.0 * static_cast<double>(at % 2), -2 + 28.0 * static_cast<double>(at / 2)},
                    looks[at].text + " : ", petUi::buffText(value), 18,
                    colourAgainst(value, chosen ? std::optional<double>(chosen->Buffs.*looks[at].buff) : std::nullopt));
            }
            const bool isChosen = chosen == pet;
            myWidget::textButton({.parent = row,
                                  .x = 220,
                                  .y = 50,
                                  .text = isChosen ? "休 息" : "上 阵",
                                  .isRed = !isChosen,
                                  .scaleNum = 1.4,
                                  .onRelease = [this, pet, isChosen] {
                                      if (isChosen) {
                                          // A null row, not an empty optional. `close` passes it
                                          // on and the seat is emptied, whereas an empty optional
                                          // would leave the seat alone.
                                          chosen_ = Row<Pet>{};
                                      } else {
                                          chosen_ = pet;
                                          gameUiMod::showMsgPopup("上阵成功!");
                                      }
                                      redraw();
                                  }});
        }
    }

    void close() {
        // The seat is updated before the panel slides away, so the new formation is already there
        // when the tab comes into view. The chooser removes itself once it's off the screen.
        onClose(chosen_);
        tween::to(panel_, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    int seat_ = 0;
    Group panel_;
    widget::ScrollView list_;
    Rows<Pet> pets_;
    // Starts without a value, even if the seat is taken, so at first the figures show the even
    // colour and every button offers to place its pet.
    std::optional<Row<Pet>> chosen_;
};

void FormationTabObject::createFormationGroup(int seat) {
    auto chooser = display::make<SeatChooserObject>(globalGroup(), seat, edited_);
    chooser->onClose = [this, seat](std::optional<Row<Pet>> chosen) {
        // The first test asks whether the player picked anything. The inner row may still be null,
        // and `updateFormation` then takes the card off the seat.
        if (chosen) updateFormation({{seat, *chosen}});
    };
}

class PetFormationScene : public scenes::Scene {
    void create() override {
        const auto panel = tabPanel::createTabPanel(
            {.parent = this, .tabCfg = {{"灵兽阵法"}}, .titleImg = "text_title_pet_building", .isNotTopBg = true});
        // The content function has to be registered before tab 1 is shown. It's the scene's one
        // tab, and `create` below builds it.
        panel->addCreateFunc(1, petSetFormationDialog::create);
        panel->showTabContent(1);
    }

    void willHide() override { gameUiMod::mainUiGroupEffect(false); }
};

const scenes::Entry<PetFormationScene> entry{petScenes::petFormation};

}  // namespace

namespace petSetFormationDialog {

Group create(const Group& parent) {
    return display::make<FormationTabObject>(parent);
}

}  // namespace petSetFormationDialog
