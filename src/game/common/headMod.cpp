/*
 * Builds the framed icons for items, disciples, pets and named pictures. `newItemIcon` sends pets
 * and disciples to their own icons and draws the rest itself. The builders share the steps of
 * `FramedIconObject`, whose order matters: the background creates the group that the other parts
 * go into, the count badge is placed by background and picture, and the badge texts are placed by
 * the badge. Scaling comes after that and acts on the inner group. The texts start hidden, and the
 * setters can change them after the icon is built.
 */
#include "game/common/headMod.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "game/common/iconPictures.h"
#include "game/pets/model/petMod.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"

namespace headMod {
namespace {

using enums::goodsType;

constexpr int topItemLevel = 5;
// The grades of disciples and the qualities of pets go one step beyond the item levels.
constexpr int topGrade = 6;
constexpr int countColor = uiMod::palette::gold;
constexpr int enoughColor = uiMod::palette::green;
constexpr int shortColor = uiMod::palette::warning;
constexpr double badgeTextInset = 5;
constexpr Point cornerMarkInset{28, 30};

std::string framePath(std::string_view file) {
    return fmt::format("assets/unpack/icon/frame/{}", file);
}

// Cuts off instead of rounding. 99,999 is written in full, 123,456 becomes 123K, 99,999,999
// becomes 99999K, and 100,000,000 becomes 100M.
std::string shortCount(std::int64_t count) {
    if (count >= 100'000'000) return fmt::format("{}M", count / 1'000'000);
    if (count >= 100'000) return fmt::format("{}K", count / 1'000);
    return std::to_string(count);
}

class DiscipleIcon : public FramedIconObject {
public:
    void build(const DiscipleIconOptions& options) {
        constexpr int typesPerGrade = 8;
        // Eight types share a grade: types 1 to 8 give 1, type 9 gives (9 - 1) / 8 + 1 = 2, and
        // type 48 gives 6. Types outside 1 to 48 are drawn with the nearest grade.
        const int grade = (std::clamp(options.discipleType, 1, topGrade * typesPerGrade) - 1) / typesPerGrade + 1;
        setPosition(options.x, options.y);
        addBackground("box_bg", grade);
        addPicture(fmt::format("assets/unpack/icon/disciple/disciple{}.png", discipleImageId(options.discipleType)),
                   "assets/unpack/icon/disciple/disciple1.png");
        addShade(grade);
        // The badge is created just for a count, so without one `countTxt` stays null and
        // `setItemCount` does nothing. The number is written in full here, not shortened.
        if (options.count) {
            addCount(24);
            countTxt->setText(std::to_string(*options.count));
            countTxt->isVisible = true;
            showBadge();
        }
        resize(options.width, options.height);
    }
};

class ItemIcon : public FramedIconObject {
public:
    void build(const ItemIconOptions& options) {
        constexpr Size skillSize{203, 173};
        const bool isSkill = options.itemType == goodsType::PERSONALSKILL;
        const ItemRow row = goodsMod::getItemCfg(options.itemType, options.itemId);
        // Level 0 keeps `addBackground` from adding a frame, so a personal skill has just its
        // round background and its picture.
        const int level = isSkill ? 0 : levelOf(options, row);

        setPosition(options.x, options.y);
        addBackground(isSkill ? "box_round_bg" : "box_bg", level);
        // An explicit picture id wins, then the item's own id; an item id of 0 counts as 1.
        const int imageId = options.imgId.value_or(options.itemId == 0 ? 1 : options.itemId);
        picture_ = display::newImage(icon_, goodsPicture(options.itemType, imageId, row));
        tImage.push_back(picture_);
        if (!isSkill) addShade(level);
        if (options.itemType == goodsType::PIECES || options.itemType == goodsType::SKILL_PIECES) {
            // Done before `addCount`, which places the badge relative to the picture.
            if (options.isFrame) picture_->translate(-1, -2);
            if (options.isPiece) addPieceMark();
        }

        addCount(24);
        limitCountTxt = addBadgeText(20, 2);
        // Must be set before `setItemLimitCount` below, which reads it to choose between plain and
        // coloured text.
        isColored_ = options.isAddTextColor;
        if (options.count && !isSkill) setItemCount(options.count);
        if (!options.addText.empty()) setItemLimitCount(options.addText);

        // A skill keeps its own proportions and ignores the width and height asked for.
        const Size size = isSkill ? skillSize : Size{options.width, options.height};
        if (options.isScale) resize(size.width, size.height);
        for (const Image& part : {background_, frame_, shade_}) {
            // Skills have neither frame nor shade, hence the check for null.
            if (part) part->isVisible = options.isFrame;
        }
    }

private:
    // For a kind that stacks, the size of the stack decides the level. Otherwise the first value
    // present counts, in the order of the row's `ItemLv`, its `CarType` and the caller's level,
    // held within 1 to 5: a 7 gives 5, and no value at all gives 1.
    static int levelOf(const ItemIconOptions& options, const ItemRow& row) {
        if (options.count) {
            if (const auto level = stackLevel(options.itemType, *options.count)) return *level;
        }
        return std::clamp(row.ItemLv.value_or(row.CarType.value_or(options.itemLv.value_or(0))), 1, topItemLevel);
    }
};

class NamedIcon : public FramedIconObject {
public:
    void build(const NamedIconOptions& options) {
        // Unlike an item's own level, this one may be 0, which leaves the frame out.
        const int level = std::clamp(options.itemLv, 0, topItemLevel);
        const std::string id = options.itemKey.empty() ? std::to_string(options.itemId) : options.itemKey;
        setPosition(options.x, options.y);
        addBackground("box_bg", level);
        // The path found for the type and id comes before the caller's `imgPath`; if no image
        // exists at the chosen path, the mail picture is shown.
        addPicture(namedIconPath(options.icontype, id).value_or(options.imgPath),
                   "assets/unpack/icon/mail/icon_mail_read.png");
        addShade(level);
        resize(options.width, options.height);
        background_->isVisible = options.isFrame;
        shade_->isVisible = options.isFrame;
    }
};

// Reads the pet's type and quality from its configuration. A pet that is not found gets type 0 and
// quality 1. `itemId` goes along because `updateNum` may need it to look up the number of pieces.
FramedIcon newPetGoodsIcon(const ItemIconOptions& options) {
    const auto pet = petMod::getPetCfgWithId(options.itemId);
    return newPetIcon({.parent = options.parent,
                       .x = options.x,
                       .y = options.y,
                       .beastType = pet ? pet->BeastType : 0,
                       .beastQuality = pet ? pet->QualityLevel : 1,
                       .itemId = options.itemId,
                       .count = options.count,
                       .showNeedNum = options.showNeedNum,
                       .isPiece = options.itemType == goodsType::PET_PIECES,
                       .width = options.width,
                       .height = options.height});
}

}  // namespace

void HeadObject::changeImgColor(Color all) {
    for (const auto& image : tImage) image->fill = all;
}

// Colours go by position in `tImage`. An image whose entry is empty, or that lies past the end of
// the list, gets `Color::white(0)` and does not keep its old colour.
void HeadObject::changeImgColor(const std::vector<std::optional<Color>>& each) {
    for (std::size_t i = 0; i < tImage.size(); ++i) {
        tImage[i]->fill = i < each.size() && each[i] ? *each[i] : Color::white(0);
    }
}

// Does nothing on an icon that was built without a badge. No value hides the number and its
// backing, while a count of 0 is shown.
void FramedIconObject::setItemCount(std::optional<std::int64_t> count) {
    if (!countTxt) return;
    countTxt->isVisible = count.has_value();
    badge_->isVisible = false;
    if (!count) return;
    countTxt->setText(shortCount(*count));
    showBadge();
}

void FramedIconObject::setItemLimitCount(const std::string& text, bool isColored) {
    if (!limitCountTxt) return;
    // The coloured text is made anew for each call, so the previous one has to go first, also when
    // the new text is empty or plain.
    display::remove(coloredLimit_);
    limitCountTxt->isVisible = false;
    badge_->isVisible = false;
    if (text.empty()) return;

    // Once coloured, an icon stays so for later calls, even if they do not ask for it.
    isColored_ = isColored_ || isColored;
    if (isColored_ && text.find('/') != std::string::npos) return showColoredLimit(text);
    limitCountTxt->setText(text);
    limitCountTxt->isVisible = true;
    showBadge();
}

// Expects a '/' in the text. For "3/5" the first number ends at the slash, so 3 is compared with 5
// and drawn in `shortColor`; "5/5" gives `enoughColor`. The second part keeps the usual count
// colour.
void FramedIconObject::showColoredLimit(const std::string& text) {
    const double have = std::strtod(text.c_str(), nullptr);
    const double need = std::strtod(text.c_str() + text.find('/') + 1, nullptr);
    coloredLimit_ = uiMod::mulColorText({.parent = icon_,
                                         .x = limitCountTxt->x,
                                         .y = limitCountTxt->y,
                                         .strs = {logicMod::transNum(have), "/" + logicMod::transNum(need)},
                                         .colors = {have < need ? shortColor : enoughColor, countColor},
                                         .size = 20 + addTxtSize,
                                         .anchor = Anchor::right});
    showBadge();
}

void FramedIconObject::setFrameTrue() {
    background_->isVisible = true;
    if (shade_) shade_->isVisible = true;
}

// Measures the scaled background alone, so badges and corner marks do not shift the icon in a
// layout. Before the background exists there are no bounds.
std::optional<Bounds> FramedIconObject::localBounds() const {
    if (!background_) return std::nullopt;
    return Bounds::centred({background_->width() * icon_->xScale, background_->height() * icon_->yScale});
}

// Has to come before the other parts, as it creates the group they are drawn in. The images enter
// `tImage` as they are added, so a level of 0 or less, which has no frame, also moves the later
// ones up by one place.
void FramedIconObject::addBackground(std::string_view name, int level) {
    icon_ = display::newGroup(this);
    background_ = display::newImage(icon_, framePath(fmt::format("{}.png", name)));
    tImage.push_back(background_);
    if (level <= 0) return;
    frame_ = display::newImage(icon_, framePath(fmt::format("icon_frame{}.jpg", level)));
    tImage.push_back(frame_);
}

void FramedIconObject::addPicture(const std::string& path, std::string_view fallback) {
    picture_ = display::newImage(icon_, !path.empty() && display::imageExists(path) ? path : fallback);
    tImage.push_back(picture_);
}

void FramedIconObject::addShade(int level) {
    // Levels 1 to 4 share the first shade; from 5 on, the level names its own.
    shade_ = display::newImage(icon_, framePath(fmt::format("top_bg_{}.png", level < topItemLevel ? 1 : level)));
    tImage.push_back(shade_);
}

// Measured from the background's top left corner: on one of 120 by 120 the mark stands at (-60 +
// 28, -60 + 30) = (-32, -30).
Point FramedIconObject::cornerMarkPlace() const {
    return Point{-background_->width() / 2, -background_->height() / 2} + cornerMarkInset;
}

void FramedIconObject::addPieceMark() {
    imageMod::create(icon_, "icon", 1, "lostkill_pieces", cornerMarkPlace());
}

// Needs the background for the corner and the picture for the position. The badge sits 13 inside
// the corner and hangs by its own bottom right.
void FramedIconObject::addCount(double fontSize) {
    constexpr double inset = 13;
    const Point corner{background_->width() / 2 - inset, background_->height() / 2 - inset};
    badge_ = uiMod::anchored(imageMod::create(icon_, "other", 1, "count_bg", picture_->position() + corner),
                             Anchor::bottomRight);
    badge_->alpha = 0.6;
    badge_->isVisible = false;
    countTxt = addBadgeText(fontSize, countColor);
}

// The text ends 5 inside the badge's right edge and grows to the left, at half the badge's height.
// Texts made here share that place, and stay hidden until a setter fills them.
Text FramedIconObject::addBadgeText(double fontSize, int colorId) {
    const Text text = uiMod::plainText({.parent = icon_,
                                        .x = badge_->x - badgeTextInset,
                                        .y = badge_->y - badge_->height() / 2,
                                        .size = fontSize,
                                        .color = colorId,
                                        .anchor = Anchor::right});
    text->isVisible = false;
    return text;
}

void FramedIconObject::showBadge() {
    badge_->isVisible = true;
}

// Scales the inner group, so the scale of the icon as a whole stays free for the caller. Width and
// height are fitted separately, and a background without a size is left alone, as it would be a
// divisor of 0.
void FramedIconObject::resize(double width, double height) {
    if (background_->width() <= 0 || background_->height() <= 0) return;
    icon_->setScale(width / background_->width(), height / background_->height());
}

void PetIconObject::build(const PetIconOptions& options) {
    // Quality 0 or less is framed as 1, and above 6 as 6. The picture below is still chosen by the
    // quality as given.
    const int quality = std::clamp(options.beastQuality, 1, topGrade);
    itemId_ = options.itemId;
    setPosition(options.x, options.y);
    addBackground("box_bg", quality);
    picture_ = imageMod::tryCreate(
        icon_, {"icon", 1, fmt::format("pet_icon_{}", petImageId(options.beastType, options.beastQuality))});
    if (!picture_) picture_ = imageMod::create(icon_, "icon", 1, "pet_icon_1");
    // The shade stops at 5, so quality 6 has its own frame but shares the shade of 5.
    addShade(std::min(quality, topItemLevel));
    addCount(20);
    haveTxt_ = addBadgeText(20, countColor);

    const Point corner = cornerMarkPlace();
    if (options.isPiece) addPieceMark();
    if (options.level) {
        imageMod::create(icon_, "other", 2, "pet_lv_bg", corner)->setScale(0.85);
        uiMod::numberUsingImage({.parent = icon_,
                                 .x = corner.x,
                                 .y = corner.y,
                                 .value = std::max(*options.level, 0),
                                 .set = "pet_lv_white",
                                 .step = 15,
                                 .groupAnchorX = 0.5});
    }
    if (options.rank) {
        // The mark goes to the bottom left, the corner place mirrored in y. A rank that is not
        // found takes colour 1.
        const auto rank = petMod::getPetRankCfg(*options.rank);
        imageMod::create(icon_, "other", 2, fmt::format("pet_star_{}", rank ? rank->RankColor : 1),
                         {corner.x, -corner.y});
    }
    if (options.count) updateNum(*options.count, options.showNeedNum);
    resize(options.width, options.height);
}

// `false` shows the bare count, `true` takes the number needed from the piece's configuration, and
// an int gives it directly, even 0. With 3 of 10, `countTxt` holds "/10" and `haveTxt_` holds "3"
// in `shortColor`; from 10 on it turns to `enoughColor`.
void PetIconObject::updateNum(std::int64_t count, NeededPieces need) {
    if (need == NeededPieces(false)) return setPetContent(std::to_string(count));

    const int* given = std::get_if<int>(&need);
    const int required = given ? *given : petMod::getPetPieceCfg(itemId_).NeedNum;
    setPetContent(fmt::format("/{}", required));
    haveTxt_->setText(std::to_string(count));
    // Read after "/10" has been set, since its width decides where the owned number ends.
    haveTxt_->x = countTxt->x - countTxt->width();
    haveTxt_->isVisible = true;
    uiMod::setNewFontColorId(haveTxt_, count >= required ? enoughColor : shortColor);
}

void PetIconObject::setPetContent(const std::string& text) {
    // Hides the owned number left from an earlier call; `updateNum` shows it again afterwards when
    // a need is given.
    haveTxt_->isVisible = false;
    countTxt->setText(text);
    countTxt->isVisible = true;
    showBadge();
}

FramedIcon newDiscipleIcon(const DiscipleIconOptions& options) {
    return display::make<DiscipleIcon>(options.parent, options);
}

FramedIcon newItemIcon(const ItemIconOptions& options) {
    // Pets and their pieces share one icon, which marks the pieces. For a disciple, the item id is
    // taken as the disciple type.
    if (options.itemType == goodsType::PET || options.itemType == goodsType::PET_PIECES) {
        return newPetGoodsIcon(options);
    }
    if (options.itemType != goodsType::DISCIPLE) return display::make<ItemIcon>(options.parent, options);
    return newDiscipleIcon({.parent = options.parent,
                            .x = options.x,
                            .y = options.y,
                            .discipleType = options.itemId,
                            .count = options.count,
                            .width = options.width,
                            .height = options.height});
}

FramedIcon newNamedIcon(const NamedIconOptions& options) {
    return display::make<NamedIcon>(options.parent, options);
}

PetIcon newPetIcon(const PetIconOptions& options) {
    return display::make<PetIconObject>(options.parent, options);
}

}  // namespace headMod
