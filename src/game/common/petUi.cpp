// The pet widgets that several screens share.
#include "game/common/petUi.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/event/eventManager.h"
#include "core/globals.h"
#include "game/common/celebrationParts.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/petLineUp.h"
#include "game/common/shineEffects.h"
#include "game/common/treeDrawing.h"
#include "game/pets/model/events.h"
#include "game/pets/model/petMod.h"
#include "game/pets/model/petRequests.h"
#include "game/pets/model/petRules.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace petUi {
namespace {

// The length of one fade, so a full blink, out and in again, takes a second.
constexpr Millis flashTime = 500ms;
constexpr double celebrationY = 236;
constexpr auto rayTag = "cupEffect";
/// The badges stand for the six qualities.
constexpr int topQuality = 6;

// Stands in for a pet of which only the kind is known. Power and Buffs stay empty, which makes
// showOtherPetInfo leave out the power line and work out the bonuses itself. An unknown kind gives
// class, rank and level 0.
PetLook firstLook(int beastType, int quality) {
    const auto kind = petMod::getPetCfg(beastType, quality);
    if (!kind) return {};
    return {.Class = kind->InitialClass, .Rank = kind->InitialRank, .Level = kind->InitialLevel};
}

// Fades the star out, then in, then calls itself again, so the blinking has no end of its own. It
// stops when the tween running at that moment is cancelled, because then no onComplete starts the
// next one. The star keeps the alpha it had reached.
void flash(const Image& star, const std::string& tag) {
    tween::to(star, {.time = flashTime, .alpha = 0, .tag = tag, .onComplete = [star, tag] {
                         tween::to(star, {.time = flashTime, .alpha = 1, .tag = tag, .onComplete = [star, tag] {
                                              flash(star, tag);
                                          }});
                     }});
}

}  // namespace

void PetStarObject::build(int rankId, double spacing) {
    const auto rank = petMod::getPetRankCfg(rankId);
    // Without a rank row no star counts as lit: all five are drawn as empty ones in colour 1 and
    // last_ stays unset, which turns the flashing methods into no-ops.
    const int lit = rank ? rank->RankLevel : 0;
    const int colour = rank ? rank->RankColor : 1;
    for (int star = 1; star <= 5; ++star) {
        // Star 3 sits at the origin, so with the default spacing of 43 the row runs from -86 to
        // 86.
        const Point place{spacing * (star - 3), 0};
        // The last lit star gets an empty star at the same place, created before it, so that
        // something remains to be seen while flash fades the lit one out. With RankLevel 3, stars
        // 1 to 3 are lit, 4 and 5 are empty, and place 3 holds both pictures.
        if (star == lit) imageMod::create(this, "other", 2, fmt::format("pet_star_bg_{}", colour), place);
        const std::string frame = (star <= lit ? "pet_star_" : "pet_star_bg_") + std::to_string(colour);
        auto image = imageMod::create(this, "other", 2, frame, place);
        if (star == lit) last_ = image;
    }
}

void PetStarObject::flashLast(const std::string& tag) {
    // Ends a blinking that already runs; otherwise a second call would leave two chains of tweens
    // working on the same alpha. It cancels by image and not by tag, so it also works when the tag
    // changes with this call.
    cancelFlash();
    // A given tag is remembered and used by later calls that pass none.
    if (!tag.empty()) tag_ = tag;
    if (last_) flash(last_, tag_);
}

void PetStarObject::cancelFlash() {
    if (!last_) return;
    tween::cancel(last_);
    // Cancelling can catch the star half faded, so it is made fully visible again.
    last_->alpha = 1;
}

void PetStarObject::setLastStarAlpha(double alpha) {
    if (last_) last_->alpha = alpha;
}

PetStar createPetStar(const Group& parent, int rankId, double spacing) {
    return display::make<PetStarObject>(parent, rankId, spacing);
}

PetLook lookOf(const Pet& pet) {
    return {.Class = pet.Class, .Rank = pet.Rank, .Level = pet.Level, .Power = pet.Power, .Buffs = pet.Buffs};
}

std::string buffText(double value) {
    // The cut happens on ten times the value: 12.39 becomes 123.9, then 123, and reads "12.3%". A
    // whole number loses its decimal, so 5.0 reads "5%".
    return fmt::format("{:g}%", std::trunc(value * 10) / 10);
}

std::string heldBuffText(double value) {
    // Fourteen significant digits keep the decimals of the value but hide the rounding noise of
    // binary fractions: 0.1 + 0.2 reads "0.3%".
    return fmt::format("{:.14g}%", value);
}

Group addNamePlate(const Group& parent, Point position, int beastType, int quality, int classId) {
    auto plate = display::newGroup(parent, position);
    imageMod::create(plate, "box", 2, "box_pet_name_bg");
    // The clamp keeps the picture's name within the badges 1 to 6 for a quality outside them: 0
    // shows badge 1 and 9 shows badge 6. The name and its colour below still use the values as
    // given.
    imageMod::create(plate, "other", 2, fmt::format("pet_quality_{}", std::clamp(quality, 1, topQuality)), {-130, 0});
    auto name = uiMod::strokeText(
        {.parent = plate, .str = petMod::getPetCompleteName(beastType, quality, classId), .size = 28});
    uiMod::setNewFontColorId(name, petMod::getPetClassColor(classId));
    return plate;
}

Text addClassName(const Group& parent, Point position, int beastType, int quality, int classId, double size) {
    // Band and text go straight into the parent, without a group of their own as in addNamePlate.
    // Moving or removing the returned text therefore leaves the band where it is.
    imageMod::create(parent, "box", 2, "box_pet_name_bg", position)->setScale(0.62);
    auto name = uiMod::strokeText({.parent = parent,
                                   .x = position.x,
                                   .y = position.y,
                                   .str = petMod::getPetCompleteName(beastType, quality, classId),
                                   .size = size});
    uiMod::setNewFontColorId(name, petMod::getPetClassColor(classId));
    return name;
}

/// The attribute's icon in its round frame.
constexpr double buffIconScale = 0.4;

std::vector<Text> addBuffRows(const Group& parent, Point topLeft, int beastType, int quality, const PetBuffs& buffs,
                              double lineHeight) {
    std::vector<Text> values;
    const auto rows = petMod::getBuffShowCfg(beastType, quality);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        // Even indexes fill the left column and odd ones the right, 270 points further. With the
        // default line height, index 3 lands at 270 points right and 78 down.
        const Point at{topLeft.x + 270.0 * static_cast<double>(index % 2),
                       topLeft.y + lineHeight * static_cast<double>(index / 2)};
        const auto icon = roleSkillMod::createSkillTechIcon(parent, row.path);
        icon->x = at.x;
        icon->y = at.y;
        icon->setScale(buffIconScale);
        dialogParts::addLabel(parent, {at.x + 34, at.y}, row.text + "+", 24, 4);
        // The row holds a pointer to a member of PetBuffs, which picks the value that belongs to
        // its label. The texts are returned in the order of the configured rows, so a caller can
        // match them by index.
        values.push_back(dialogParts::addLabel(parent, {at.x + 110, at.y}, buffText(buffs.*row.buff), 24, 14));
    }
    return values;
}

NewPetEffect getNewPetEffect(int kindId, std::optional<PetLook> look, bool obtained, std::function<void()> onClose,
                             const std::string& tag) {
    // For an unknown id the celebration still appears and can be tapped away, only without the pet
    // and its name plate.
    const auto kind = petMod::getPetCfgWithId(kindId);
    auto screen = celebration::newScreen();
    musicMod::play(sounds::celebration);
    const Point centre{HALF_W, celebrationY};
    celebration::addAwardLight(screen, centre, 3);
    imageMod::create(screen, "other", 1, "plectane", centre);
    const auto rays = gameUiMod::createRayLine(screen, centre, rayTag);
    auto title =
        celebration::addShineTitle(screen, {HALF_W, 120}, {"text", 1, obtained ? "text_get_pet" : "text_get_new_pet"});
    // The sweep is kept apart from the tag because it runs on a timer: cancelling the tweens would
    // not end it, so removeEffect needs this handle.
    const auto shine = title->stepSweep();
    tween::from(title, {.time = 800ms, .scale = 0.3, .easing = easing::outBack, .tag = tag});
    celebration::addStarField(screen, SCREEN_CENTER);
    if (kind) {
        headMod::newPetSprite(screen, kind->BeastType, SCREEN_CENTER);
        const int classId = look ? look->Class : kind->InitialClass;
        addNamePlate(screen, {HALF_W, HALF_H + 150}, kind->BeastType, kind->QualityLevel, classId);
    }
    // The same closure serves the tap and the caller, so it carries copies of what it has to stop.
    // cancelTag works on the whole tag, so the tag must not be shared with a tween that should go
    // on running.
    const auto removeEffect = [rays, shine, tag] {
        timer::cancel(shine);
        tween::cancelTag(tag);
        rays->removeEffect();
    };
    // The effects are stopped while the screen still exists. onClose comes last, when the screen
    // is gone, so it can open the next one.
    screen->mask->onTap([screen, removeEffect, onClose] {
        removeEffect();
        screen->removeSelf();
        if (onClose) onClose();
    });
    return {.group = screen, .removeEffect = removeEffect};
}

void showOtherPetInfo(int beastType, int quality, std::optional<PetLook> given) {
    const PetLook look = given.value_or(firstLook(beastType, quality));
    auto card = celebration::newScreen();
    headMod::newPetSprite(card, beastType, {HALF_W, HALF_H - 170});
    addNamePlate(card, {HALF_W - 40, 150}, beastType, quality, look.Class);
    uiMod::strokeText({.parent = card,
                       .x = HALF_W + 190,
                       .y = 150,
                       .str = fmt::format("Lv.{}", look.Level),
                       .size = 26,
                       .color1 = 14});
    // Tests whether a power is known, not its size: a known power of 0 is still printed.
    if (look.Power) {
        uiMod::mulColorText({.parent = card,
                             .x = HALF_W,
                             .y = 200,
                             .strs = {"战力 : ", std::to_string(*look.Power)},
                             .colors = {4, 6},
                             .anchor = Anchor::center});
    }
    imageMod::create(card, "box", 2, "box_pet_star_bg", {HALF_W, HALF_H - 30});
    createPetStar(card, look.Rank)->setPosition(HALF_W, HALF_H - 30);
    uiMod::strokeText({.parent = card,
                       .x = 70,
                       .y = HALF_H + 50,
                       .str = "● 基本属性",
                       .size = 26,
                       .color1 = 4,
                       .anchor = Anchor::left});
    display::newRect(card, {HALF_W, HALF_H + 80}, {520, 2}, Color::rgb(190, 150, 90));
    PetBuffs buffs;
    // A pet's own record brings its bonuses along. Otherwise each configured attribute is
    // calculated from kind, level, rank and class and written to the member that its row points
    // to, where addBuffRows reads it again.
    if (look.Buffs) {
        buffs = *look.Buffs;
    } else {
        for (const auto& row : petMod::getBuffShowCfg()) {
            buffs.*row.buff = petMod::getPetBuffValue(beastType, quality, look.Level, look.Rank, look.Class, row.key);
        }
    }
    addBuffRows(card, {90, HALF_H + 130}, beastType, quality, buffs);
    card->mask->onTap([card] { card->close(); });
}

PetLineUp createPetFormation(const Group& parent, const std::map<int, Pet>& seats) {
    petLineUp::Seats seated;
    for (const auto& [seat, pet] : seats) {
        // Narrows each pet to the fields that a line-up record holds. The seat numbers pass
        // through unchanged, since petLineUp derives the card's place from them.
        seated[seat] = {.BeastType = pet.BeastType,
                        .BeastQuality = pet.BeastQuality,
                        .Rank = pet.Rank,
                        .Level = pet.Level,
                        .Power = pet.Power};
    }
    const auto lineUp = petLineUp::create(parent, seated);
    return {.group = lineUp.group, .power = lineUp.power};
}

void swallowBackAwardBox(const Awards& awards) {
    // Rounds up to full rows of three: 3 awards need one row, 4 need two. No awards give no rows,
    // and the popup opens empty at a height of 120.
    const int rows = static_cast<int>((awards.size() + 2) / 3);
    auto popup = gameUiMod::showBubblePopup({.height = 120.0 + 150.0 * rows, .title = "吞噬返还"});
    // Keeps the block of rows centred 25 points below the middle of the screen, however many there
    // are. One row lies at +25; two lie at -50 and +100.
    const double top = HALF_H - 75.0 * (rows - 1) + 25;
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const auto& award = awards[index];
        const int row = static_cast<int>(index / 3);
        // The number of icons in this row, by which a short last row is centred. Of five awards
        // the second row holds 2, at 77.5 points left and right of the middle, while a full row
        // stands at -155, 0 and 155.
        const int inRow = std::min<int>(3, static_cast<int>(awards.size()) - row * 3);
        const double x = HALF_W + 155.0 * (static_cast<double>(index % 3) - (inRow - 1) / 2.0);
        headMod::newItemIcon({.parent = popup->content(),
                              .x = x,
                              .y = top + 150.0 * row,
                              .itemType = award.Type,
                              .itemId = award.Id,
                              .count = award.Count,
                              .width = 120,
                              .height = 120});
    }
}

}  // namespace petUi
