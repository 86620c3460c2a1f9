/*
 * Draws a pet's card, and rows of rank stars that can also be used alone. The picture and frame
 * are built once, while level, rank and class go through setters that skip a value already shown
 * and otherwise replace only their own part. The white digits show the pet's level; the green ones
 * take their place while a different level is previewed.
 */
#include <fmt/format.h>

#include <algorithm>

#include "game/common/headCards.h"
#include "game/common/iconPictures.h"
#include "game/pets/model/petMod.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"

namespace headMod {

void PetCardObject::build(const PetCardOptions& options) {
    beastType_ = options.beastType;
    beastQuality_ = options.beastQuality;
    nameY_ = options.txtSize > 20 ? 120 : 117;
    setPosition(options.x, options.y);

    card_ = display::newGroup(this);
    const Image picture = display::newImage(
        card_, numberedPicture("assets/unpack/pet/pet_{}.jpg", petImageId(beastType_, beastQuality_)));
    display::newImage(card_, "assets/unpack/pet/pet_card_shadow.png");
    // One corner picture serves all four corners. Mirror (-1, 1) places it at the top right, at
    // (width / 2, -height / 2), and flips it horizontally so that it still points inwards.
    for (const Point mirror : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        const Point corner{-mirror.x * picture->width() / 2, -mirror.y * picture->height() / 2};
        uiMod::anchored(imageMod::create(card_, "other", 2, "pet_angle", corner), Anchor::topLeft)
            ->setScale(mirror.x, mirror.y);
    }
    imageMod::create(card_, "box", 2, "pet_card_name_bg", {0, 75})->isVisible = !options.hideBg;
    name_ = uiMod::strokeText({.parent = this, .size = options.txtSize, .color1 = 1, .color2 = 12});

    if (options.level) setPetWhiteLv(options.level);
    if (options.rank) setPetRank(*options.rank);
    // The name was created without a text, and only `setPetClass` fills it in, so a card without a
    // class has no name until that is called.
    if (options.class_) setPetClass(*options.class_);
}

// White and green digits use the same place, so only one set may be visible at a time. A negative
// level is drawn as 0.
Group PetCardObject::addLevel(const std::string& digitSet, int level) {
    return uiMod::numberUsingImage({.parent = card_,
                                    .x = -52,
                                    .y = -78,
                                    .value = std::max(level, 0),
                                    .set = digitSet,
                                    .step = 15,
                                    .groupAnchorX = 0.5});
}

void PetCardObject::setPetWhiteLv(std::optional<int> level) {
    // An unchanged level is skipped only while its digits still exist; otherwise they are drawn
    // again. An empty level removes them.
    if (display::exists(whiteDigits_) && level == whiteLevel_) return;
    whiteLevel_ = level;
    display::remove(whiteDigits_);
    if (level) whiteDigits_ = addLevel("pet_lv_white", *level);
}

// One pulse of 1.5 s: 600 ms of waiting, 400 ms of growing to double size, 300 ms of holding and
// 200 ms of shrinking back.
void PetCardObject::setPetWhiteZoom() {
    if (!display::exists(whiteDigits_)) return;
    animations::chain(whiteDigits_,
                      {{.time = 400ms, .delay = 600ms, .scale = 2}, {.time = 200ms, .delay = 300ms, .scale = 1}},
                      "whiteNumZoom");
}

void PetCardObject::setPetGreenLv(std::optional<int> level) {
    if (display::exists(greenDigits_) && level == greenLevel_) return;
    greenLevel_ = level;
    display::remove(greenDigits_);
    // Compared with the white level, so set that one first. With white at 5, a green 7 hides the 5
    // and shows 7, while a green 5 or an empty level brings the white digits back.
    const bool isPreview = level && level != whiteLevel_;
    if (whiteDigits_) whiteDigits_->isVisible = !isPreview;
    if (isPreview) greenDigits_ = addLevel("pet_lv_green", *level);
}

void PetCardObject::setPetRank(int rank) {
    if (rank == rank_) return;
    rank_ = rank;
    display::remove(stars_);
    stars_ = newPetRankStars(card_, rank, {0, 85});
    stars_->setScale(0.7);
}

// The name and its colour both depend on the class, so they are set together.
void PetCardObject::setPetClass(int petClass) {
    if (petClass == class_) return;
    class_ = petClass;
    name_->setText(petMod::getPetCompleteName(beastType_, beastQuality_, petClass));
    uiMod::setNewFontColorId(name_, petMod::getPetClassColor(petClass));
    // The label was made without a y, so it gets its place here.
    name_->y = nameY_;
}

PetCard newPetCard(const PetCardOptions& options) {
    return display::make<PetCardObject>(options.parent, options);
}

Group newPetRankStars(const Group& parent, int rank, Point position) {
    const auto found = petMod::getPetRankCfg(rank);
    // A rank without a row still gets its five stars, in colour 1.
    const PetRankRow row = found ? *found : PetRankRow{.RankColor = 1};
    const Group stars = display::newGroup(parent, position);
    for (int star = 1; star <= 5; ++star) {
        // Stars up to `RankLevel` are filled and the others use the "bg_" frame: level 3 in colour
        // 2 gives three `pet_star_2` and two `pet_star_bg_2`. They stand 38 points apart around
        // the middle, from -76 to 76.
        const std::string frame = fmt::format("pet_star_{}{}", star <= row.RankLevel ? "" : "bg_", row.RankColor);
        imageMod::create(stars, "other", 2, frame, {(star - 3) * 38.0, 0});
    }
    return stars;
}

}  // namespace headMod
