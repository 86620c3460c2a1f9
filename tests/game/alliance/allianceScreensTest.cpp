/*
 * Opens the alliance screens on prepared table rows and server replies, then checks the texts,
 * pictures and colours that are drawn. A test fills the shared runtime tables or answers the
 * request the screen has sent, steps the engine where time is needed, and reads
 * inspect::visibleItems. Rows and holdings are set before the screen opens, and a reply is given
 * once its request is out. Tests that open a screen once per case clear the group or close the
 * overlay in between, so that texts of the previous case are not found again.
 */
#include <fmt/format.h>
#include "game/alliance/model/allnMysteryMod.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/createAllianceDialog.h"
#include "game/alliance/screens/memberListDialog.h"
#include "game/alliance/screens/mysteryViews.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingRecords.h"

#include "platform/inspect.h"
#include "platform/scene.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

using AllianceScreens = RequestTest;

/// The effects on the shown texts and pictures of that name, after a second of frames.
std::vector<display::Effect> effectsOf(std::string_view name) {
    // Twenty steps of 50 ms make the second. Callers that need just the time to pass call this and
    // drop the result.
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    std::vector<display::Effect> effects;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) effects.push_back(item.object->effect);
    }
    return effects;
}

// The reply leaves chapter 1 without a Final entry, so section 1 stands at 0 of 1 passed and
// section 2 is locked. The title of the section to pass first must appear exactly once and in
// grey, while any number of lock texts and pictures may appear, as long as they are grey.
TEST_F(AllianceScreens, ALockedSectionGreysWholeWithItsLinesAndLock) {
    table("TcAllnMystery", R"([{"Id": 1, "Section": 1}, {"Id": 6, "Section": 2}])");
    allianceScenes::mystery.show();
    effectsOf("");
    answer("{}", R"({"Stat": 0, "MysteryList": [{"ChapterId": 1, "Final": [], "DiscipleData": []}]})");
    const auto grey = display::Effect::grayscale;
    EXPECT_THAT(effectsOf("通关玄天谷"), testing::ElementsAre(grey));
    EXPECT_THAT(effectsOf("解锁"), testing::Each(grey));
    EXPECT_THAT(effectsOf("alln_mystery_lock"), testing::Each(grey));
    // The open section keeps its normal look, which shows that the grey belongs to the locked
    // section and not to the whole list.
    EXPECT_THAT(effectsOf("通关 : 0/1"), testing::ElementsAre(display::Effect::none));
}

TEST_F(AllianceScreens, AGuardianShowsItsPortraitAndItsNameRunIntoItsLevel) {
    table("TcAllnMystery", R"([{"Id": 1, "Section": 1, "Name": "玄天谷盗贼", "Level": 5, "ImgId": 1}])");
    // The chapter is stored directly in the model, so the section can be opened here without
    // answering a request.
    allnMysteryMod::saveItemMysteryData({.ChapterId = 1});
    mysteryViews::openSection(1, {});
    EXPECT_THAT(shown(), testing::IsSupersetOf({"玄天谷盗贼LV.5", "assets/unpack/npc/npc_101.png"}));
}

// The attack button stands below the guardian's back row, whose names and counts it would otherwise hide.
TEST_F(AllianceScreens, AGuardiansPopupShowsEveryTroopClearOfItsAttackButton) {
    table("TcAllnMystery", R"([{"Id": 1, "Section": 1, "Name": "玄天谷盗贼", "Level": 5, "ImgId": 1}])");
    // Six troops fill the formation, back row included. Their counts run from 118 down to 113, so
    // all begin with 11 and can be told apart from the other texts below.
    allnMysteryMod::saveItemMysteryData(
        {.ChapterId = 1, .DiscipleData = {{1, 118}, {2, 117}, {3, 116}, {4, 115}, {1, 114}, {2, 113}}});
    mysteryViews::openSection(1, {});
    // Lets the section finish appearing, so that the portrait's bounds are those a touch has to
    // hit.
    effectsOf("");
    std::optional<Point> portrait;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "assets/unpack/npc/npc_101.png") portrait = item.bounds.center();
    }
    ASSERT_TRUE(portrait);
    input::postTouch(TouchPhase::began, *portrait);
    input::postTouch(TouchPhase::ended, *portrait);
    // A short step lets the tap take effect, so that the chapter's request is out before it is
    // answered.
    engine::step(2ms);
    answer(R"({"ChapterId": 1})", R"({"Stat": 0, "Mystery": {"ChapterId": 1, "Final": [],
        "DiscipleData": [[1, 118], [2, 117], [3, 116], [4, 115], [1, 114], [2, 113]]}})");
    effectsOf("");
    std::optional<Bounds> button;
    std::vector<inspect::Item> texts;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.starts_with("assets/unpack/button/btn_red_")) {
            // The button may be drawn from several pictures, so their bounds are joined into one
            // area to test against.
            button = button ? button->united(item.bounds) : item.bounds;
        } else if (item.kind == inspect::Item::Kind::text && item.name != "进   攻") {
            // The button's own caption is left out above, since it lies on the button by design;
            // the remaining texts must keep clear of it.
            texts.push_back(item);
        }
    }
    ASSERT_TRUE(button);
    int counts = 0;
    for (const auto& item : texts) {
        EXPECT_FALSE(button->overlaps(item.bounds)) << item.name;
        if (item.name.starts_with("11")) ++counts;
    }
    // Finding all six counts proves that the overlap check really covered the troops, and did not
    // pass because they were absent.
    EXPECT_EQ(counts, 6);
}

TEST_F(AllianceScreens, ARecordNamesTheMemberAndThenTheDeedAndTheGuardianInTheirColours) {
    table("TcAllnMystery", R"([{"Id": 1, "Section": 1, "Name": "玄天谷盗贼", "Level": 5}])");
    runtime::data::TbAllianceMember.AllianceId = "a";
    mysteryViews::openRecords();
    effectsOf("");
    // The record is drawn as separate texts, each with its own fill: the member, the deed, then
    // the guardian with its level. The level is joined as Lv5 here, unlike the LV.5 under the
    // portrait.
    answer(R"({"Page": 1})", R"({"Stat": 0, "MysteryRecords": [{"NickName": "萧无忌", "LogTime": "2016-06-10 08:05:09",
                                                             "HurtNum": [10, 1], "ChapterId": 1}]})");
    effectsOf("");
    std::map<std::string, Color> colours;
    for (const auto& item : inspect::visibleItems()) colours[item.name] = item.object->fill;
    EXPECT_EQ(colours["萧无忌"], uiMod::getNewColorParams(7));
    EXPECT_EQ(colours["击杀了"], uiMod::getNewColorParams(11));
    EXPECT_EQ(colours["玄天谷盗贼Lv5"], uiMod::getNewColorParams(11));
    // The log time loses its year and seconds: 2016-06-10 08:05:09 reads as 06/10 and 08:05, with
    // two blanks between.
    EXPECT_TRUE(colours.contains("06/10  08:05"));
}

TEST_F(AllianceScreens, TheResourceOverviewNamesEachCurrencyWithoutAnOutline) {
    allianceScenes::resourceInfo.show({.bill = 1234567});
    effectsOf("");
    // The loop checks nothing when the name is missing, so the flag makes sure it was met at least
    // once.
    bool sawName = false;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name != "联盟贡献") continue;
        sawName = true;
        EXPECT_FALSE(item.object.as<uiMod::StrokeTextObject>());
        EXPECT_EQ(item.object->fill, uiMod::getNewColorParams(11));
    }
    EXPECT_TRUE(sawName);
}

// The self-recommendation asks for a main hall of level 6 and 30 ingots: each figure reads in green from exactly its
// need, in red one short, whatever the other.
TEST_F(AllianceScreens, TheSelfRecommendationColoursEachNeedByWhetherItIsMet) {
    // The two lines put their figures in opposite order. The hall reads held over needed, so 5/6
    // is level 5 of 6; the cost reads needed over held, so 30/29 is 29 ingots of 30. The last two
    // cases meet one need and miss the other.
    const struct {
        int hallLevel;
        std::int64_t ingots;
        const char* hallLine;
        int hallColour;
        const char* costLine;
        int costColour;
    } cases[] = {
        {6, 30, "6/6", uiMod::palette::darkGreen, "30/30", uiMod::palette::darkGreen},
        {5, 29, "5/6", uiMod::palette::deepRed, "30/29", uiMod::palette::deepRed},
        {6, 29, "6/6", uiMod::palette::darkGreen, "30/29", uiMod::palette::deepRed},
        {5, 30, "5/6", uiMod::palette::deepRed, "30/30", uiMod::palette::darkGreen},
    };
    for (const auto& [hallLevel, ingots, hallLine, hallColour, costLine, costColour] : cases) {
        SCOPED_TRACE(costLine);
        runtime::data::TbHomeBuilding = {
            makeRow<Building>({.Position = buildingPos::mainHall, .BuildingType = 1, .Level = hallLevel})};
        runtime::data::Role.GameGold = ingots;
        // The previous case's dialog has to go first: emplace below keeps the first text of a
        // name, so a leftover line could hide the new one.
        globalGroup()->removeChildren();
        memberListDialog::openSelfRecommend();
        std::map<std::string, Color> fills;
        for (const auto& item : inspect::visibleItems()) fills.emplace(item.name, item.object->fill);
        EXPECT_EQ(fills[hallLine], uiMod::getNewColorParams(hallColour));
        EXPECT_EQ(fills[costLine], uiMod::getNewColorParams(costColour));
    }
}

// The shop's speed item asks a contribution of 12000 and 600 notes: each figure of its details reads in green from
// exactly the need, in red one short.
TEST_F(AllianceScreens, TheShopsDetailsColourEachNeedByWhetherItIsMet) {
    // Both lines read needed over held: 12000/11999 is a contribution one short.
    const struct {
        std::int64_t donate;
        std::int64_t bill;
        const char* donateLine;
        int donateColour;
        const char* billLine;
        int billColour;
    } cases[] = {
        {12000, 600, "12000/12000", uiMod::palette::darkGreen, "600/600", uiMod::palette::darkGreen},
        {11999, 599, "12000/11999", uiMod::palette::deepRed, "600/599", uiMod::palette::deepRed},
    };
    for (const auto& [donate, bill, donateLine, donateColour, billLine, billColour] : cases) {
        SCOPED_TRACE(billLine);
        globalGroup()->removeChildren();
        allianceScenes::shophouse.show();
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        answer(R"({"actionId": 11811})", fmt::format(R"({{"Stat": 0, "Donate": {}, "Bill": {},
            "ItemData": [{{"RackId": "r1", "ItemType": 9, "ItemId": 1}}]}})",
                                                     donate, bill));
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        const auto items = inspect::visibleItems();
        const auto icon = std::ranges::find(items, std::string("行军加速"), &inspect::Item::name);
        ASSERT_NE(icon, items.end());
        // The touch lands 50 units along y from the caption's centre, where it opens the item's
        // details.
        const Point at = icon->bounds.center() + Point{0, 50};
        input::postTouch(TouchPhase::began, at);
        input::postTouch(TouchPhase::ended, at);
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        std::map<std::string, Color> fills;
        for (const auto& item : inspect::visibleItems()) fills.emplace(item.name, item.object->fill);
        EXPECT_EQ(fills[donateLine], uiMod::getNewColorParams(donateColour));
        EXPECT_EQ(fills[billLine], uiMod::getNewColorParams(billColour));
        scenes::hideOverlay();
    }
}

// A black-market entry of 120 notes: its cost reads in green from exactly 120 notes held, in red one short.
TEST_F(AllianceScreens, TheBlackMarketColoursItsCostAgainstTheNotesHeld) {
    // Closes what the previous case left open before changing the notes, so that the next screen
    // is built with the new amount.
    const auto hold = [](std::int64_t bill) {
        scenes::hideOverlay();
        runtime::data::TbAllianceMember.Bill = bill;
    };
    const auto open = [this] {
        allianceScenes::blackMarket.show();
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        answer(R"({"actionId": 11821})", R"({"Stat": 0, "NextRefreshTime": "",
            "ItemList": [{"Idx": 1, "ItemType": 9, "ItemId": 1, "NeedBill": 120}]})");
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        // The list is kept in a variable because the iterator found in it is used for the touches
        // further down.
        const auto items = inspect::visibleItems();
        // The card's price button, below the notes held in the header.
        const auto price = std::ranges::find(items.rbegin(), items.rend(), std::string("120"), &inspect::Item::name);
        // A failed assertion returns from this lambda alone; it keeps the end iterator from being
        // dereferenced below.
        ASSERT_NE(price, items.rend());
        input::postTouch(TouchPhase::began, price->bounds.center());
        input::postTouch(TouchPhase::ended, price->bounds.center());
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
    };
    // Each case gives the notes held, the expected text and its colour. The text reads needed over
    // held, so 120/119 is one note short.
    expectHeldColours({{120, "120/120", uiMod::palette::darkGreen}, {119, "120/119", uiMod::palette::deepRed}}, hold,
                      open);
    // The hold step closes an overlay only ahead of a case, so the last one is closed here.
    scenes::hideOverlay();
}

// The founding form's fields show their limits, halved from the settings, after a leading blank.
TEST_F(AllianceScreens, TheFoundingFieldsHintTheirHalvedLimitsAfterABlank) {
    createAllianceDialog::create(display::newGroup());
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    std::vector<std::string> names;
    for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
    // The blank is part of the compared text, so a hint without it fails. Other texts of the form
    // are allowed beside these three.
    EXPECT_THAT(names, testing::IsSupersetOf({" 最多8个字", " 最多2个字", " 最多60个字"}));
}

}  // namespace
