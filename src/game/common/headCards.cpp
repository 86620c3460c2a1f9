/*
 * Draws battle cards, title badges, role heads and portraits, and the icons of NPCs, daily tasks
 * and pets. The `new...` functions at the end are the way in: some make a class whose `build` does
 * the drawing, others fill a plain head directly. An id without a picture or a row mostly falls
 * back to the first one. Sizes are applied once the parts that should scale with them are in
 * place. A battle card stays active after that, as `changeHpStrip` moves and recolours its strip.
 */
#include "game/common/headCards.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/tables/clientSetting.h"
#include "game/common/iconPictures.h"
#include "game/pets/model/petMod.h"
#include "game/role/model/titleMod.h"
#include "game/world/model/crossServerMod.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/spriteCatalogue.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"

namespace headMod {
namespace {

// The values index `strips_` and the list of picture names, so all three must keep the same order.
enum Strip { green, yellow, red };

Head newHead(const Group& parent, Point position) {
    const Head head = display::make<HeadObject>(parent);
    head->setPosition(position);
    return head;
}

// Both measures must be above 0. A width without a height changes nothing, as does a height
// without a width.
void resizeIfGiven(const Group& group, double width, double height) {
    if (width > 0 && height > 0) group->setSize({width, height});
}

/// The red strip's picture is half as wide as the others.
double stripScale(int strip, double ratio) {
    // With a ratio of 0.4 the red strip gets an xScale of 0.8, and so looks as long as another
    // strip at 0.4.
    return strip == red ? 2 * ratio : ratio;
}

void addRoleLevel(const Group& head, const Image& backing, int level) {
    // 5 inside the bottom left corner of the backing, which is centred on the head's origin.
    const Point corner{5 - backing->width() / 2, backing->height() / 2 - 5};
    const auto badge = uiMod::anchored(imageMod::create(head, "box", 1, "box_role_lv_bg", corner), Anchor::bottomLeft);
    badge->setScale(0.9);
    // Half the badge's own height above its foot, as if it were not shrunk.
    const double y = corner.y - badge->height() / 2;
    const auto digits = uiMod::numberUsingImage(
        {.parent = head, .x = corner.x + 10, .y = y, .value = std::max(level, 0), .set = "role_lv"});
    // Shrinks the digits before the next line reads their bounds; otherwise the word would stand
    // after their full width.
    digits->setScale(0.5);
    const auto word = imageMod::create(head, "other", 1, "ji", {digits->boundsInParent().xMax + 5, y});
    uiMod::anchored(word, Anchor::left)->setScale(0.5);
}

/// Stays centred on its picture while the description reaches out to the left.
class NpcIcon : public HeadObject {
public:
    void build(const NpcIconOptions& options) {
        const auto found = crossServerMod::getWorldNpcConfig(options.npcId);
        // An unknown id gives an empty row, so the icon is still drawn, with the row's default
        // picture and name.
        const WorldNpcRow npc = found ? *found : WorldNpcRow{};
        setPosition(options.x, options.y);
        // Made before the icon's group, so the description lies beneath the icon.
        const Group description = display::newGroup(this);
        const Group icon = display::newGroup(this);
        display::newImage(icon, "assets/unpack/icon/icon_bg.png");
        const Image picture =
            display::newImage(icon, numberedPicture("assets/unpack/icon/npc/icon_npc_{}.png", npc.ImgId));
        display::newImage(icon, "assets/unpack/icon/frame/top_bg_1.png");
        // Sized before the name is added, and the name hangs on the outer group, so the text is
        // not squeezed with the pictures.
        icon->setSize({options.width, options.height});
        uiMod::plainText({.parent = this, .y = 80, .str = npc.Name, .size = 22, .color = 10});
        // Measured while the description is still empty. From here on `localBounds` answers with
        // this, whatever a press adds.
        extent_ = GroupObject::localBounds();
        if (!options.isShowDesc) return;

        const Size box{options.descWidth, options.height - 10};
        // The box's width less the half that the icon covers and the left margin. With the
        // defaults: 480 - 65 - 20 = 395.
        const double textWidth = options.descWidth - options.width / 2 - 20;
        picture->onTap([] {});
        picture->onTouch([description, box, textWidth, text = npc.Desc](const TouchEvent& event) {
            if (event.phase == TouchPhase::moved) return;
            // Clearing first serves both cases: a new press starts with an empty group, and the
            // end of a touch leaves it empty. Moves are ignored above, so the text stays while the
            // finger slides.
            description->removeChildren();
            if (event.isOver()) return input::clearFocus(event.id);
            input::setFocus(event.target, event.id);
            describe(description, box, textWidth, text);
        });
    }

    std::optional<Bounds> localBounds() const override { return extent_; }

private:
    // The box ends at the icon's centre and reaches left by its whole width. With the defaults the
    // text starts at 20 - 480 = -460 and is 395 wide, so it stops at -65, the icon's left edge.
    static void describe(const Group& parent, Size box, double textWidth, const std::string& text) {
        display::newRect(parent, {-box.width / 2, 0}, box, Color::rgb(6, 19, 15, 0.8));
        uiMod::plainText({.parent = parent,
                          .x = 20 - box.width,
                          .y = 10 - box.height / 2,
                          .str = text,
                          .size = 21,
                          .color = 2,
                          .anchor = Anchor::topLeft,
                          .width = textWidth});
    }

    std::optional<Bounds> extent_;
};

// `offset` shifts the mask over the whole picture, and a `facing` of -1 mirrors the portrait.
struct HalfPortrait {
    Point offset{-100, 0};
    int facing = -1;
};

HalfPortrait halfPortraitOf(int masterId) {
    constexpr std::array<HalfPortrait, 8> sects{
        {{{-140, 50}}, {{-160, 0}}, {{-100, 0}}, {{-120, 50}}, {{70, 20}, 1}, {{-180, 20}}, {{-70, 0}}, {{-60, -40}}}};
    // Ids count from 1. Id 5 gives {70, 20} and is the one entry that is not mirrored; ids outside
    // 1 to 8, such as 0 or 9, get the defaults {-100, 0} and -1.
    return masterId >= 1 && masterId <= std::ssize(sects) ? sects.at(masterId - 1) : HalfPortrait{};
}

}  // namespace

void BattleCardObject::build(const BattleCardOptions& options) {
    constexpr int classes = 4;
    constexpr int mostStars = 10;
    setPosition(options.x, options.y);
    const Group card = display::newGroup(this);
    // Hung by its top left corner, so that the other parts can be placed by the picture's width
    // and height.
    const Image picture = uiMod::anchored(
        display::newImage(card,
                          numberedPicture("assets/unpack/disciple/p{}.png", discipleImageId(options.discipleType))),
        Anchor::topLeft);
    const double middle = picture->width() / 2;

    const Image backing =
        uiMod::anchored(imageMod::create(card, "battle", 1, "hp_bg", {middle, picture->height() - 6}), Anchor::bottom);
    // The classes repeat every four types: type 4 gives 4, type 5 gives 1 and type 6 gives 2.
    // Types below 1 count as 1.
    const int job = (std::max(options.discipleType, 1) - 1) % classes + 1;
    const Image mark = imageMod::create(card, "battle", 1, fmt::format("job{}", job));
    mark->setPosition(middle + 53, picture->height() - mark->height());
    // The order matters, as `changeImgColor` with a list matches colours to images by position.
    // The loop below appends the strips.
    tImage = {picture, backing, mark};

    // The left end of the backing at half its height. The strips are anchored there, so scaling
    // them in x shortens them from the right.
    const Point stripStart{middle - backing->width() / 2, backing->y - backing->height() / 2};
    constexpr std::array names{"hp_green", "hp_yellow", "hp_red"};
    for (const int strip : {green, yellow, red}) {
        strips_[strip] = uiMod::anchored(imageMod::create(card, "battle", 1, names[strip], stripStart), Anchor::left);
        strips_[strip]->isVisible = strip == green;
        tImage.push_back(strips_[strip]);
    }
    // Goes from the top star down, so a lower star is drawn over the one above it. Three stars
    // stand at y = 189, 211 and 233; none start the loop at -1, and so draw nothing.
    for (int above = std::clamp(options.star, 0, mostStars) - 1; above >= 0; --above) {
        imageMod::create(card, "other", 1, "disciple_card_star", {middle + 75, 233.0 - 22 * above})->setScale(1.1);
    }
    resizeIfGiven(card, options.width, options.height);
}

// Tweens the strip that is visible, then settles all three at the new ratio, so that a change of
// colour keeps the length. As one strip is visible at a time, the listener is called once for a
// change. A share of 0.5 ends yellow at xScale 0.5, and 0.4 ends red at 0.8.
void BattleCardObject::changeHpStrip(const HpChange& change) {
    // Shares above 1 count as full, and those of 0 or less become a sliver, so the scale does not
    // reach 0.
    const double ratio = change.xScale > 0 ? std::min(change.xScale, 1.0) : 0.0001;
    const auto arrive = [this, ratio, listener = change.listener] {
        const int shown = ratio >= 1 ? green : ratio >= 0.5 ? yellow : red;
        for (const int strip : {green, yellow, red}) {
            strips_[strip]->isVisible = strip == shown;
            strips_[strip]->xScale = stripScale(strip, ratio);
        }
        if (listener) listener();
    };
    for (const int strip : {green, yellow, red}) {
        if (!strips_[strip]->isVisible) continue;
        tween::to(strips_[strip], {.time = change.time,
                                   .delay = change.delay,
                                   .xScale = stripScale(strip, ratio),
                                   .tag = change.tag,
                                   .onComplete = arrive});
    }
}

void TitleBadgeObject::build(int titleId) {
    const auto title = titleMod::getTcTitleFromId(titleId);
    const std::string name = fmt::format("title_{}", titleId);
    Object badge;
    // An unknown title gets the picture of achievement 1. Titles of type 1 are found by their
    // `ImageId`, the others by their own id, with a sprite preferred to a still picture.
    if (!title || title->TitleType == 1) {
        badge = imageMod::create(this, "text", 2, fmt::format("ach_{}_1", title ? title->ImageId : 1));
    } else if (sprNewMod::getSpriteCfg(name)) {
        badge = sprNewMod::playSprite(this, name);
    } else {
        badge = imageMod::create(this, "title", 1, name);
    }

    const auto placement = clientSetting->titleOffSet.find(titleId);
    // Without an entry the badge keeps its natural scale and `offset` stays zero.
    if (placement == clientSetting->titleOffSet.end()) return;
    offset = placement->second.offset;
    badge->setScale(placement->second.scale.x, placement->second.scale.y);
}

BattleCard newBattleCard(const BattleCardOptions& options) {
    return display::make<BattleCardObject>(options.parent, options);
}

Head newRoleHead(const RoleHeadOptions& options) {
    const Head head = newHead(options.parent, {options.x, options.y});
    const Group inner = display::newGroup(head);
    const Image backing = imageMod::create(inner, "box", 1, "box_head_bg1");
    // Hidden rather than left out, because the level badge is placed by the backing's size.
    backing->isVisible = !options.notBg;
    if (!imageMod::tryCreate(inner, {"icon", 2, fmt::format("head_photo{}", options.masterId)}, rolePhotoOffset)) {
        imageMod::create(inner, "icon", 2, "head_photo1", rolePhotoOffset);
    }
    if (options.level) addRoleLevel(inner, backing, *options.level);
    // The size goes to the inner group, photo and level included, which leaves the head's own
    // scale to the caller.
    resizeIfGiven(inner, options.width, options.height);
    return head;
}

Head newNpcIcon(const NpcIconOptions& options) {
    return display::make<NpcIcon>(options.parent, options);
}

Head newDailyTaskIcon(const Group& parent, int imageId, Point position) {
    const Head head = newHead(parent, position);
    imageMod::create(head, "icon", 1, "dailytask_bg");
    if (!imageMod::tryCreate(head, {"icon", 1, fmt::format("dailytask_icon_{}", imageId)})) {
        imageMod::create(head, "icon", 1, "dailytask_icon_1");
    }
    return head;
}

Head newRolePortrait(const RolePortraitOptions& options) {
    constexpr double maskHeight = 315;
    const Head head = newHead(options.parent, {options.x, options.y});
    const Image picture =
        display::newImage(head, numberedPicture("assets/unpack/role/role_whole_{}.png", options.masterId));
    // The width is a divisor below, so a picture without one is left whole.
    if (options.half && picture->width() > 0) {
        const auto [offset, facing] = halfPortraitOf(options.masterId);
        picture->setMask("assets/unpack/other/role_half_mask.png");
        picture->maskX = offset.x;
        // Without the offset, a mask of this height would have its top level with the picture's; a
        // positive `offset.y` raises it. For a picture 715 high and an offset of 50: (315 - 715) /
        // 2 - 50 = -250.
        picture->maskY = (maskHeight - picture->height()) / 2 - offset.y;
        // The head is scaled by `facing` too, so the two cancel out and the mask itself does not
        // appear mirrored.
        picture->maskScaleX = facing;
        // Moves the head's origin to the mask's centre. On a picture 400 wide, a maskX of -100
        // gives 0.5 - 0.25 = 0.25.
        head->setAnchor(0.5 + picture->maskX / picture->width(), 0.5 + picture->maskY / picture->height());
        head->setScale(facing * options.scaleNum, options.scaleNum);
    }
    // Noted before the resize, which works from positive measures; the sign is put back afterwards
    // so that the portrait stays mirrored.
    const bool isMirrored = head->xScale < 0;
    resizeIfGiven(head, options.width, options.height);
    if (isMirrored) head->xScale = -std::abs(head->xScale);
    return head;
}

TitleBadge newTitleBadge(const Group& parent, int titleId, Point position) {
    const auto badge = display::make<TitleBadgeObject>(parent, titleId);
    // `offset` is not applied here; a caller that moves the badge has to add it again.
    badge->setPosition(position);
    return badge;
}

Head newPetSprite(const Group& parent, int beastType, Point position) {
    const Head head = newHead(parent, position);
    // A beast type that is missing from the table is shown as type 1.
    const bool isKnown = static_cast<bool>(getSetting::TcSpiritBeast.find(&SpiritBeastRow::BeastType, beastType));
    sprNewMod::createPetSprite(head, isKnown ? beastType : 1)->play();
    return head;
}

}  // namespace headMod
