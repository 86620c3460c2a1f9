/*
 * Checks the first-recharge dialog by building it from hand-made one-tier rows and reading back
 * what stands on the screen. Each dialog is created under a new group, given ten frames by settle,
 * and then read in two ways: by name among the visible items of the whole screen, and by frame
 * among the image leaves under the dialog, hidden ones included. Because the name search covers
 * the whole screen, a dialog is removed before the next one is built, or its items would be
 * counted again.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/screens/welfareDialogs.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tests/game/activities/welfareScreens.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using namespace testing;
using FirstCharge = RequestTest;

// Keeps the order in which visibleItems lists the items, so front() is merely the first one
// listed, not the topmost.
std::vector<inspect::Item> itemsNamed(const std::string& name) {
    std::vector<inspect::Item> found;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) found.push_back(item);
    }
    return found;
}

/// The frames of every picture under the dialog, shown or not, and of the sprites playing there.
std::vector<std::string> framesUnder(const Group& dialog) {
    std::vector<std::string> frames;
    display::forEachLeaf(dialog, [&frames](display::DisplayObject& leaf) {
        // The cast yields null for a leaf that is not an image, and such leaves are skipped.
        if (const auto* image = dynamic_cast<const display::ImageObject*>(&leaf)) frames.push_back(image->frame().name);
    });
    return frames;
}

// One tier carries both the awards and the state. The number is cast to ClaimState without a
// check, so a test can hand the dialog a record it has no state for, such as 3.
Row<WelfareRow> firstRecharge(int record, std::vector<AwardTriple> awards = {}) {
    return std::make_shared<WelfareRow>(
        WelfareRow{.Type = WelfareType::firstRecharge,
                   .Name = "首充礼包",
                   .tiers = {{.awards = std::move(awards), .state = static_cast<ClaimState>(record)}}});
}

// What the gift's record shows: the recharge block and a grey claim that does nothing before any recharge; a live
// claim once claimable; the stamp once claimed; and nothing at all for a record it does not know.
TEST_F(FirstCharge, TheRecordDecidesTheButtonsAndTheStamp) {
    struct Case {
        int record;
        bool rechargeBlock;
        bool claim;
        bool stamp;
    };
    // The columns are record, recharge block, claim label and stamp. Record 0 expects the claim
    // label too, since the grey claim still shows its words; its colour is checked further down.
    const Case cases[] = {
        {0, true, true, false}, {1, false, true, false}, {2, false, false, true}, {3, false, false, false}};
    for (const auto& [record, rechargeBlock, claim, stamp] : cases) {
        SCOPED_TRACE(record);
        const auto dialog = firstChargeDialog::create(display::newGroup(globalGroup()), firstRecharge(record), {});
        settle();
        // These belong to the dialog whatever the record is, so they are expected even for the
        // unknown record 3.
        for (const char* name : {"assets/unpack/bg/activity_bg.jpg", "assets/unpack/other/activity_bg_1.jpg",
                                 "assets/unpack/box/activity_fc_box.png", "首充礼包"}) {
            EXPECT_FALSE(itemsNamed(name).empty()) << name;
        }
        EXPECT_EQ(!itemsNamed("btn_gift").empty(), rechargeBlock);
        EXPECT_EQ(!itemsNamed("text_chongzhi").empty(), rechargeBlock);
        // The two stars and the light strip come with the recharge button. framesUnder also lists
        // hidden leaves, so a count of 0 means that they were not built at all, not just that they
        // are out of sight.
        EXPECT_EQ(std::ranges::count(framesUnder(dialog), std::string("vip_start")), rechargeBlock ? 2 : 0);
        EXPECT_EQ(std::ranges::count(framesUnder(dialog), std::string("assets/unpack/other/gift_btn_light.png")),
                  rechargeBlock ? 1 : 0);
        const auto claims = itemsNamed("领   取");
        EXPECT_EQ(!claims.empty(), claim);
        EXPECT_EQ(!itemsNamed("award_got").empty(), stamp);
        // The expectations above do not end the test when they fail, so the list is checked again
        // before front() is used on it.
        if (record == 0 && !claims.empty()) {
            // an inert button writes its label in grey
            EXPECT_TRUE(std::ranges::any_of(
                claims, [](const inspect::Item& label) { return label.object->fill == uiMod::getNewColorParams(3); }));
            // A press and a release at the same point make a tap. The frames run afterwards give a
            // request time to go out before the test concludes that none did.
            input::postTouch(TouchPhase::began, claims.front().bounds.center());
            input::postTouch(TouchPhase::ended, claims.front().bounds.center());
            settle();
            EXPECT_FALSE(hasSent()) << "the grey claim sends nothing";
        }
        if (record == 1 && !claims.empty()) {
            EXPECT_FALSE(isGrey(claims.front().object));
            // Grey can come from the grayscale effect on the label or a group above it, or from
            // the label's own fill colour; a live claim must have neither.
            EXPECT_FALSE(std::ranges::any_of(
                claims, [](const inspect::Item& label) { return label.object->fill == uiMod::getNewColorParams(3); }));
        }
        display::remove(dialog);
    }
}

// Seven awards stand three to a row; a technique turns in its circle, a troop or a pet in its glow, other goods in
// neither.
TEST_F(FirstCharge, AwardsStandThreeToARowAndTheirKindsGlow) {
    using enum enums::goodsType;
    std::vector<AwardTriple> awards;
    // The counts 101 to 107 give each award a label of its own, by which its place can be found.
    for (int i = 1; i <= 7; ++i) awards.push_back({.Type = GAME_GOLD, .Id = 0, .Count = 100 + i});
    const auto dialog = firstChargeDialog::create(display::newGroup(globalGroup()), firstRecharge(0, awards), {});
    settle();
    const auto centre = [](const std::string& name) {
        const auto found = itemsNamed(name);
        // A fatal assertion cannot be used in a lambda that returns a value, so a missing label is
        // reported here and a default point is returned instead of reading an empty list.
        EXPECT_EQ(found.size(), 1U) << name;
        return found.empty() ? Point{} : found[0].bounds.center();
    };
    // Labels 101 to 103 make the first row, 104 to 106 the second, and 107 starts the third under
    // 101. Heights within 0.5 count as the same row; a new row must lie more than 10 lower.
    EXPECT_NEAR(centre("102").y, centre("101").y, 0.5);
    EXPECT_NEAR(centre("103").y, centre("101").y, 0.5);
    EXPECT_GT(centre("104").y, centre("103").y + 10);
    EXPECT_NEAR(centre("104").x, centre("101").x, 0.5);
    EXPECT_NEAR(centre("106").y, centre("104").y, 0.5);
    EXPECT_GT(centre("107").y, centre("106").y + 10);
    EXPECT_NEAR(centre("107").x, centre("101").x, 0.5);
    const auto frames = framesUnder(dialog);
    // The prefix has no closing underscore, so it covers the circle frames and the glow frames
    // alike: gold must have neither.
    EXPECT_FALSE(
        std::ranges::any_of(frames, [](const std::string& name) { return name.starts_with("activity_award_effect"); }));
    display::remove(dialog);

    struct Case {
        AwardTriple award;
        bool circle;
    };
    const Case cases[] = {{{.Type = PERSONALSKILL, .Id = 1, .Count = 1}, true},
                          {{.Type = DISCIPLE, .Id = 1, .Count = 1}, false},
                          {{.Type = PET, .Id = 1, .Count = 1}, false}};
    for (const auto& [award, circle] : cases) {
        SCOPED_TRACE(static_cast<int>(award.Type));
        const auto shown = firstChargeDialog::create(display::newGroup(globalGroup()), firstRecharge(0, {award}), {});
        settle();
        const auto under = framesUnder(shown);
        const auto circles = std::ranges::count_if(
            under, [](const std::string& name) { return name.starts_with("activity_award_effect_circle_"); });
        // Circle frames begin with the glow prefix as well, so they have to be taken out here, or
        // a technique's circle would also count as a glow.
        const auto glows = std::ranges::count_if(under, [](const std::string& name) {
            return name.starts_with("activity_award_effect_") && !name.starts_with("activity_award_effect_circle_");
        });
        EXPECT_EQ(circles > 0, circle);
        EXPECT_EQ(glows > 0, !circle);
        display::remove(shown);
    }
}

}  // namespace
