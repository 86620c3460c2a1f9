/*
 * Builds the icons, cards, heads and portraits of headMod and checks the pictures they choose, the
 * texts they carry and how later calls change them. Some checks read the returned head's tImage
 * list, where a picture's position tells its role; others look for names among the items visible
 * on screen. Heads stay in the shared view until removed, so tests that build the same kind
 * repeatedly and look it up by name remove each one first.
 */
#include "game/common/headCards.h"
#include "tests/game/common/screenTest.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/colors.h"

using namespace headMod;
using enum enums::goodsType;

namespace {

class Heads : public CommonScreenTest {
protected:
    // Looks through the head's own tImage list, so pictures of other heads in the view cannot
    // match. Only the end of the frame name is compared, which leaves out any path before it.
    static bool hasImage(const Head& head, std::string_view ending) {
        return std::ranges::any_of(head->tImage,
                                   [&](const Image& image) { return image->frame().name.ends_with(ending); });
    }

    Group view = display::newGroup({}, SCREEN_CENTER);
};

}  // namespace

TEST_F(Heads, CountsShorten) {
    const auto icon = newItemIcon({.parent = view, .itemType = GAME_GOLD});
    // Counts are written in full below 100,000, in thousands from there and in millions from
    // 100,000,000. The remainder is cut, not rounded: 99,999,999 gives 99999K, not 100000K.
    const std::pair<std::int64_t, const char*> cases[]{
        {99'999, "99999"}, {100'000, "100K"}, {99'999'999, "99999K"}, {100'000'000, "100M"}};
    for (const auto& [count, text] : cases) {
        icon->setItemCount(count);
        EXPECT_EQ(icon->countTxt->text(), text);
        EXPECT_DOUBLE_EQ(icon->width(), 110);
    }
    // Without a count, the badge goes as well as the number.
    icon->setItemCount();
    EXPECT_FALSE(isShown("count_bg"));
}

TEST_F(Heads, AResourceIsFramedByItsAmount) {
    // The thresholds depend on the resource: 24,000 mithril already earns frame 3 while 99,999
    // wood is still in frame 1, and crystal stays in frame 1 even at 9,000,000.
    const std::tuple<enums::goodsType, std::int64_t, const char*> cases[]{
        {WOOD, 99'999, "frame1.jpg"},  {WOOD, 100'000, "frame2.jpg"},   {WOOD, 1'200'000, "frame5.jpg"},
        {IRON, 200'000, "frame4.jpg"}, {MITHRIL, 24'000, "frame3.jpg"}, {CRYSTAL, 9'000'000, "frame1.jpg"}};
    for (const auto& [type, count, frame] : cases) {
        EXPECT_TRUE(hasImage(newItemIcon({.parent = view, .itemType = type, .count = count}), frame)) << count;
    }
}

TEST_F(Heads, UnknownIdsGetTheFallbackPictures) {
    EXPECT_TRUE(hasImage(newItemIcon({.parent = view, .itemType = SKILL_BOOK, .itemId = 9999}), "icon_reputation.png"));
    EXPECT_TRUE(hasImage(newItemIcon({.parent = view, .itemType = enums::goodsType{77}}), "icon_reputation.png"));
    EXPECT_TRUE(hasImage(newDiscipleIcon({.parent = view, .discipleType = -5}), "disciple1.png"));
    EXPECT_TRUE(hasImage(newBattleCard({.parent = view, .discipleType = 9999}), "p1.png"));
    EXPECT_TRUE(hasImage(newNamedIcon({.parent = view, .icontype = "tech", .itemId = 9999}), "icon_mail_read.png"));
    // An unknown id must still give a picture, never an empty place. The heads from here on are
    // checked by the names shown on screen instead of through tImage.
    newItemIcon({.parent = view, .itemType = PET, .itemId = 9999});
    newPetCard({.parent = view, .beastType = 99, .beastQuality = 99, .rank = 999, .class_ = 999});
    newPetSprite(view, 99);
    newRoleHead({.parent = view, .masterId = 55});
    newNpcIcon({.parent = view, .npcId = 9999});
    newTitleBadge(view, 9999);
    for (const auto* name : {"pet_icon_1", "pet_1.jpg", "head_photo1", "icon_npc_1.png", "ach_1_1"}) {
        EXPECT_TRUE(isShown(name)) << name;
    }
}

TEST_F(Heads, AColouredLimitReplacesTheLast) {
    const auto icon = newItemIcon({.parent = view, .itemType = GAME_GOLD, .addText = "3/5", .isAddTextColor = true});
    // The number before the slash is a text of its own, so it can be found and coloured alone:
    // colour 8 for 3 of 5, colour 6 once 5 of 5 is reached.
    EXPECT_EQ(shown("3").at(0)->fill, uiMod::getNewColorParams(8));
    icon->setItemLimitCount("5/5");
    EXPECT_FALSE(isShown("3"));
    EXPECT_EQ(shown("5").at(0)->fill, uiMod::getNewColorParams(6));
    // An empty limit removes the coloured texts instead of leaving blank ones behind.
    icon->setItemLimitCount("");
    EXPECT_FALSE(isShown("5"));
}

TEST_F(Heads, AColouredLimitKeepsItsSizeHoweverLong) {
    newItemIcon({.parent = view, .itemType = GAME_GOLD, .addText = "3/5", .isAddTextColor = true});
    newItemIcon({.parent = view, .x = 200, .itemType = GAME_GOLD, .addText = "999.99/999.99", .isAddTextColor = true});
    const auto heightOf = [](std::string_view text) {
        const auto items = inspect::visibleItems();
        const auto item = std::ranges::find_if(items, [&](const auto& shown) { return shown.name == text; });
        return item == items.end() ? 0.0 : item->bounds.height();
    };
    // Equal heights for "999.99" and "3" show that the long limit is not shrunk to fit the icon.
    EXPECT_DOUBLE_EQ(heightOf("999.99"), heightOf("3"));
}

TEST_F(Heads, AnImageWithoutItsOwnColourIsHidden) {
    const auto card = newBattleCard({.parent = view});
    card->changeImgColor({Color::white(), std::nullopt, Color::white()});
    std::vector<double> alphas;
    for (const auto& image : card->tImage) alphas.push_back(image->fill.a);
    // The second image has no colour, and the last three lie beyond the end of the list; both
    // cases are hidden by an alpha of 0, not by isVisible.
    EXPECT_EQ(alphas, (std::vector<double>{1, 0, 1, 0, 0, 0}));
}

TEST_F(Heads, TheStripChangesColourWhenItArrives) {
    const auto card = newBattleCard({.parent = view});
    // Each case gives the ratio, the image that must be showing and its scale. Image 3 stands for
    // a full strip, 4 for a ratio from 0.5 up to 1, and 5 for less than 0.5, where the scale is
    // doubled: 0.49 gives 0.98. Ratios out of range are held in: 7 becomes 1, and -1 leaves a
    // sliver of 0.0002.
    const std::tuple<double, int, double> cases[]{
        {0.99, 4, 0.99}, {0.49, 5, 0.98}, {7, 3, 1}, {0.5, 4, 0.5}, {-1, 5, 0.0002}};
    for (const auto& [ratio, strip, scale] : cases) {
        card->changeHpStrip({.xScale = ratio, .listener = counter()});
        // The strip changes over time, so the check waits until it has arrived. The same card
        // serves all the cases, and each one starts from the strip the last one left.
        wait(110ms);
        for (const int each : {3, 4, 5}) EXPECT_EQ(card->tImage.at(each)->isVisible, each == strip) << ratio;
        EXPECT_DOUBLE_EQ(card->tImage.at(strip)->xScale, scale);
    }
    // The listener is called once for each of the five changes, including those whose ratio was
    // out of range.
    EXPECT_EQ(calls, 5);
}

TEST_F(Heads, APetCardPreviewsOnlyAnotherLevel) {
    const auto card = newPetCard({.parent = view, .beastType = 1, .beastQuality = 1, .level = 7});
    // A level other than the card's own 7 hides the white digits and shows green ones in their
    // place.
    card->setPetGreenLv(9);
    EXPECT_TRUE(isShown("pet_lv_green_9"));
    EXPECT_FALSE(isShown("pet_lv_white_7"));
    // Asking for the card's own level ends the preview: no green digits at all, and the white ones
    // are back.
    card->setPetGreenLv(7);
    EXPECT_FALSE(isShown("pet_lv_green_9") || isShown("pet_lv_green_7"));
    EXPECT_TRUE(isShown("pet_lv_white_7"));
}

TEST_F(Heads, ARoleLevelStandsHalfItsBadgesOwnHeightAboveItsFoot) {
    newRoleHead({.parent = view, .masterId = 1, .level = 12});
    const auto badge = shown("box_role_lv_bg").at(0);
    const auto digits = shown("role_lv_1").at(0)->parent();
    ASSERT_EQ(badge->yScale, 0.9);
    // The badge is drawn at 0.9, but the digits are placed by its height() without that factor, so
    // multiplying by yScale here would put them too low.
    EXPECT_DOUBLE_EQ(digits->y, badge->y - badge->height() / 2);
}

TEST_F(Heads, APetCardsNamePlateComesFromTheBoxSheet) {
    newPetCard({.parent = view, .beastType = 1, .beastQuality = 1});
    const auto plate = shown("pet_card_name_bg").at(0).as<display::ImageObject>();
    ASSERT_TRUE(plate);
    // The textures are compared because the frame's name alone would not tell which sheet it was
    // cut from.
    EXPECT_EQ(plate->frame().texture, imageMod::frame({"box", 2, "pet_card_name_bg"}).texture);
}

// The count badge keeps its own size whatever it shows, under plain texts.
TEST_F(Heads, TheCountBadgeKeepsItsSize) {
    const auto item = newItemIcon({.parent = view, .itemType = GAME_GOLD, .count = 99'999'999});
    const auto limited = newItemIcon({.parent = view, .itemType = WOOD, .addText = "12345678/99999999"});
    const auto pet = newPetIcon({.parent = view, .itemId = 1, .count = 123456, .showNeedNum = 999999});
    const auto disciple = newDiscipleIcon({.parent = view, .count = 1234567});
    const auto badges = shown("count_bg");
    // One badge for each of the four heads, whether it carries a count, a limit or a needed
    // number. Their texts run up to 17 characters, so a badge that stretched to fit would differ
    // from its frame's width.
    ASSERT_EQ(badges.size(), 4U);
    for (const auto& badge : badges) EXPECT_EQ(badge->width(), badge.as<display::ImageObject>()->frame().size.width);
    for (const auto& text : {item->countTxt, limited->limitCountTxt, pet->countTxt, disciple->countTxt}) {
        EXPECT_EQ(text->outlineWidth, 0) << text->text();
    }
}

// The head photo stands 6 points left of and 9 above the frame's centre, whether the frame is shown or not.
TEST_F(Heads, TheHeadPhotoSitsOffTheFramesCentre) {
    for (const bool notBg : {false, true}) {
        const auto head = newRoleHead({.parent = view, .masterId = 1, .notBg = notBg});
        // The photo's position is relative to its own parent, so it can be compared directly
        // wherever the head stands in the view.
        const auto photo = shown("head_photo1").back();
        EXPECT_EQ(photo->position(), (Point{-6, -9})) << notBg;
        // Removed so that the next pass finds only its own photo.
        head->removeSelf();
    }
}

// The half figure shows through the mask at the mask's own size, turned to face the other way but for sect 5.
TEST_F(Heads, AHalfPortraitIsMaskedAtTheMasksOwnSize) {
    // Each case gives the sect, the mask's offset from the picture's middle and the facing. The
    // unknown sect 99 gets an offset of its own and is turned like sect 1.
    const std::tuple<int, Point, int> cases[]{{1, {-140, 50}, -1}, {5, {70, 20}, 1}, {99, {-100, 0}, -1}};
    for (const auto& [sect, offset, facing] : cases) {
        const auto head = newRolePortrait({.parent = view, .masterId = sect, .half = true, .scaleNum = 0.8});
        const auto picture = head->children().front().as<display::ImageObject>();
        ASSERT_TRUE(picture);
        EXPECT_DOUBLE_EQ(picture->maskX, offset.x) << sect;
        EXPECT_DOUBLE_EQ(picture->maskY, (315 - picture->height()) / 2 - offset.y) << sect;
        // The mask is flipped together with the head, and the two flips cancel out: the figure is
        // mirrored while the mask's outline keeps its own direction. Were only one of them
        // negative, the outline would be mirrored too.
        EXPECT_DOUBLE_EQ(picture->maskScaleX, facing) << sect;
        EXPECT_DOUBLE_EQ(picture->maskScaleY, 1) << sect;
        EXPECT_DOUBLE_EQ(head->xScale, facing * 0.8) << sect;
        EXPECT_DOUBLE_EQ(head->yScale, 0.8) << sect;
        // The anchor lies at the mask's middle, written as a fraction of the picture's width, so
        // the head is placed and turned about the visible part. For a picture 560 wide and an
        // offset of -140, it would be (280 - 140) / 560 = 0.25.
        EXPECT_DOUBLE_EQ(head->anchorX, (picture->width() / 2 + offset.x) / picture->width()) << sect;
        head->removeSelf();
    }
}
