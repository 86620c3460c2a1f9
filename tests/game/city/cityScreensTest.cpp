/*
 * Tests what the city's widgets, dialogs and sounds present to the player. A test loads building
 * records or sets player state, creates the widget, lets the engine run for some frames and then
 * reads the result through the inspection calls, which list the visible items and touch targets,
 * or from the display objects directly. Stepping the engine between creating and inspecting
 * matters, since the lists are read from a drawn frame. Records, player state and the audio
 * observer are global, so they are set before a widget is created and the observer is taken off at
 * the end.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/city/screens/buildDetails.h"
#include "game/city/screens/buildingUtil.h"
#include "game/city/screens/cityBuildings.h"
#include "game/city/screens/homeMapWidgets.h"
#include "game/city/screens/signInDialog.h"
#include "game/common/serverNotice.h"
#include "game/rules/buildingMod.h"
#include "platform/audio.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

using namespace runtime::data;
using CityScreens = ModelTest;

/// The visible texts, each with whether it is outlined.
std::vector<std::pair<std::string, bool>> texts() {
    engine::step(50ms);
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind == inspect::Item::Kind::text) {
            // The cast gives an empty handle for a plain text, so the flag is true just for texts
            // of the outlined kind.
            found.emplace_back(item.name, static_cast<bool>(item.object.as<uiMod::StrokeTextObject>()));
        }
    }
    return found;
}

TEST_F(CityScreens, CountdownsAndHarvestedAmountsAreTextsWithoutAnOutline) {
    table("TcBuildingLevel", R"({"6": [{"Output": [0, 0, 0, 3600, 0], "Capacity": [0, 0, 0, 5000, 0],
                                        "UpgradeSecond": 60},
                                       {"UpgradeSecond": 600}]})");
    load(TbResourceBuilding, R"([{"Position": 201, "BuildingType": 6, "Level": 1},
                                 {"Position": 202, "BuildingType": 6, "Level": 1}])");
    TbResourceBuilding[0]->IsDoingUpgrade = 1;
    TbResourceBuilding[0]->UpgradeEndTime = in(300);
    // An output of 3600 an hour is one a second, so 1000 seconds since the last gathering make
    // 1000, well under the capacity of 5000. This is the \"+1000\" expected below.
    TbResourceBuilding[1]->LastGatherTime = in(-1000);
    const auto map = display::newGroup();
    const auto upgrading = buildingUtil::create({.parent = map, .buildingType = 6, .position = 201, .lv = 1});
    upgrading->setUpgrade(TbResourceBuilding[0]);
    const auto full = buildingUtil::create({.parent = map, .point = {300, 300}, .buildingType = 6, .position = 202});
    // The harvest is checked before it is collected, as the collected amount is what the test
    // looks for on the screen.
    full->checkHarvest();
    full->getSelfHarvest();
    buildingUtil::showStripGains({0, 0, 7, 0, 0});

    using testing::Contains;
    using testing::Pair;
    const auto shown = texts();
    EXPECT_THAT(shown, Contains(Pair("5m0s", false)));
    EXPECT_THAT(shown, Contains(Pair("+1000", false)));
    EXPECT_THAT(shown, Contains(Pair("+7", false)));
}

}  // namespace

TEST_F(CityScreens, TheSignInBoxMarksTodayByItsGlowAloneAndCountsInPlainDigits) {
    Awards week;
    // Seven awards, one for each day, with the day as the count. Three days are signed, so three
    // cells carry the signed mark.
    for (int day = 1; day <= 7; ++day) week.push_back({.Type = enums::goodsType::SPEED_ITEM, .Id = 1, .Count = day});
    signInDialog::create({.itemList = week, .signInNum = 3});
    engine::step(50ms);
    std::vector<std::string> images;
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind != inspect::Item::Kind::image) continue;
        images.push_back(item.name);
        // The digits are images, and a scale of 1 means that they are drawn at their own size.
        if (item.name.starts_with("num_vip")) {
            EXPECT_EQ(item.object->xScale, 1) << item.name;
        }
    }
    EXPECT_THAT(images, testing::Contains("num_vip_3"));
    EXPECT_EQ(std::ranges::count(images, "has_sign_in"), 3);
    EXPECT_THAT(images, testing::Not(testing::Contains("item_chosen")));
}

TEST_F(CityScreens, ThePetCallMarkGlowsAtFullStrength) {
    const auto layer = display::make<homeMapScene::WidgetLayer>(display::newGroup(), [] {});
    // The mark is found by its place as the layer's last child. A widget added after it would make
    // this test look at the wrong object.
    const auto petCallMark = layer->child(layer->numChildren() - 1).as<display::GroupObject>();
    ASSERT_TRUE(petCallMark);
    EXPECT_EQ(petCallMark->child(0)->alpha, 1);
}

// The widgets' sizes are base sizes: each text, the typing title too, is drawn one point larger.
TEST_F(CityScreens, TheHomeWidgetsWriteTheirBaseSizesPlusTheAddition) {
    // These three values bring up the texts that the cases look for: a boss fight that began a
    // minute ago, a day not yet signed, and an online award due in 600 seconds, written as 10m0s.
    runtime::ui.WorldBossStartTime = in(-60);
    runtime::ui.isSignInToday = 0;
    role.NextOnlineAwardTime = in(600);
    const auto layer = display::make<homeMapScene::WidgetLayer>(display::newGroup(), [] {});
    struct Case {
        Point widget;
        std::string text;
        double size;
    };
    const std::vector<Case> cases{{{197, 419}, "魔王来袭进行中", 20 + addTxtSize},
                                  {{2070, 820}, "10m0s", 24 + addTxtSize},
                                  {{1700, 1200}, "每日签到", 20 + addTxtSize}};
    for (const auto& [widget, text, size] : cases) {
        // The layer is moved so that the widget's point lies at the middle of the screen. The
        // widgets are far apart on the map, and an item off the screen would not be among the
        // visible ones.
        layer->setPosition(SCREEN_CENTER.x - widget.x, SCREEN_CENTER.y - widget.y);
        engine::step(50ms);
        const auto items = inspect::visibleItems();
        const auto item = std::ranges::find(items, text, &inspect::Item::name);
        ASSERT_NE(item, items.end()) << text;
        EXPECT_EQ(item->object.as<display::TextObject>()->fontSize(), size) << text;
    }
}

// Collected amounts rise from under their figures in the strip, slot by slot in the display order, crystal left out:
// from y 60 to 20 in a second while they fade to 0.8, in colour 6 at 30 points.
TEST_F(CityScreens, CollectedAmountsRiseUnderTheirFiguresInTheStrip) {
    // The amounts come in resource order and are drawn in another: the third, fourth, second and
    // fifth stand 120 apart from x 150, and the first is not drawn.
    buildingUtil::showStripGains({1, 4, 7, 9, 5});
    engine::step(2ms);
    struct Case {
        const char* text;
        double x;
    };
    const std::vector<Case> cases{{"+7", 150}, {"+9", 270}, {"+4", 390}, {"+5", 510}};
    // Each search reads the visible items afresh and gives an empty handle when the text is
    // absent, which lets the same helper prove that \"+1\" is missing.
    const auto find = [](const std::string& text) {
        const auto items = inspect::visibleItems();
        const auto item = std::ranges::find(items, text, &inspect::Item::name);
        return item == items.end() ? Object{} : item->object;
    };
    EXPECT_FALSE(find("+1"));
    // The handles are kept because a text that has been removed can no longer be found by its
    // name.
    std::vector<Object> rising;
    for (const auto& [text, x] : cases) {
        const auto item = find(text);
        ASSERT_TRUE(item) << text;
        EXPECT_NEAR(item->x, x, 0.5) << text;
        EXPECT_NEAR(item->y, 60, 0.5) << text;
        EXPECT_EQ(item->fill, uiMod::getNewColorParams(6)) << text;
        EXPECT_EQ(item.as<display::TextObject>()->fontSize(), 30 + addTxtSize) << text;
        rising.push_back(item);
    }
    // 499 frames of 2 ms after the first one make 1000 ms, the full length of the rise. The 4 ms
    // that follow take the texts past their end, when they must be gone.
    for (int frame = 0; frame < 499; ++frame) engine::step(2ms);
    for (const auto& item : rising) {
        EXPECT_NEAR(item->y, 20, 0.5);
        EXPECT_NEAR(item->alpha, 0.8, 0.01);
    }
    engine::step(4ms);
    for (const auto& item : rising) EXPECT_TRUE(item->isRemoved());
}

// A building sounds on a tap by what stands there: a built type by its type, an empty plot as the swordsmen's hall, a
// special object by its position, an unbuilt home building as the lumber yard.
TEST_F(CityScreens, ABuildingSoundsByWhatStandsThere) {
    std::vector<std::string> played;
    audio::setObserver([&played](const std::string& path) { played.push_back(path); });
    struct Case {
        int position;
        int type;  // below 0: that type, unbuilt
        const char* sound;
    };
    const std::vector<Case> cases{{105, 1, "zhengdian"},
                                  {107, 2, "cangjingge"},
                                  {200, 3, "lianjingfang"},
                                  {201, 4, "tiekuangchang"},
                                  {202, 5, "mucaichang"},
                                  {203, 6, "nongtian"},
                                  {204, 7, "miyinchang"},
                                  {106, 9, "cangjingge"},
                                  {108, 11, "yanwuchang"},
                                  {114, 12, "lishiliangongfang"},
                                  {102, 14, "cangku"},
                                  {103, 15, "yiguan"},
                                  {115, 16, "cikeliangongfang"},
                                  {116, 17, "jiankeliangongfang"},
                                  {117, 18, "dushiliangongfang"},
                                  {118, 19, "cangjingge"},
                                  {205, 0, "jiankeliangongfang"},
                                  {405, 0, "huangbang"},
                                  {408, 0, "cangjingge"},
                                  {414, 0, "zhengdian"},
                                  {415, 0, "jiankeliangongfang"},
                                  {413, 0, "jiankeliangongfang"},
                                  {118, -19, "mucaichang"},
                                  {200, -3, "mucaichang"}};
    for (const auto& [position, type, sound] : cases) {
        SCOPED_TRACE(position);
        TbHomeBuilding.clear();
        TbResourceBuilding.clear();
        // A type of 0 or below loads no record, so the building counts as unbuilt. For {118, -19}
        // the tables stay empty while the widget is still created with type 19.
        if (type > 0) {
            // Positions from 200 up belong to the resource table and the lower ones to the home
            // table; a record in the other table would break that split.
            auto& rows = position >= 200 ? TbResourceBuilding : TbHomeBuilding;
            rows.push_back(makeRow(Building{.Position = position, .BuildingType = type, .Level = 1}));
        }
        const auto map = display::newGroup();
        buildingUtil::create({.parent = map,
                              .point = SCREEN_CENTER,
                              .buildingType = position >= 400 ? position : std::abs(type),
                              .position = position});
        engine::step(20ms);
        const auto targets = inspect::touchTargets();
        // Exactly one target must be there, so the tap below can reach nothing but this building.
        ASSERT_EQ(targets.size(), 1U);
        // Drops whatever was played while the building was created, leaving the sounds of the tap.
        played.clear();
        input::postTouch(TouchPhase::began, targets[0].center());
        input::postTouch(TouchPhase::ended, targets[0].center());
        engine::step(20ms);
        EXPECT_THAT(played, testing::Contains(testing::EndsWith(fmt::format("buildings/{}.mp3", sound))));
        // Without this the building would stay on the stage and the next case would find two touch
        // targets.
        display::remove(map);
    }
    // The observer refers to the local list and must not outlive it.
    audio::setObserver({});
}

TEST_F(CityScreens, ANamePlateStandsHalfTheBuildingsHeightAboveIt) {
    const auto map = display::newGroup();
    for (const auto& row : buildingMod::getSortTcHomeBuilding()) {
        const auto building = buildingUtil::create(
            {.parent = map, .point = {500, 700}, .buildingType = row->BuildingType, .position = row->Position});
        building->setName();
        const Point offset = building->look().newNameOffset;
        // A positive offset moves the plate right and up, since y grows downwards. With a height
        // of 100 and an offset of (5, 10) the plate would be at (505, 700 - 50 - 10) = (505, 640).
        EXPECT_EQ(building->nameGroup()->position(), Point(500 + offset.x, 700 - building->height() / 2 - offset.y))
            << row->Position;
    }
}

TEST_F(CityScreens, TheLevelTableLightsOnlyTheCurrentLevelsRow) {
    load(TbResourceBuilding, R"([{"Position": 201, "BuildingType": 6, "Level": 3}])");
    buildDetails::newDetailView({.parent = display::newGroup(), .position = 201, .buildingType = 6});
    engine::step(50ms);
    std::vector<std::string> images;
    for (const auto& item : inspect::visibleItems()) images.push_back(item.name);
    // One row has the highlighted background, and the other levels' rows have no background image
    // at all, not a plain one.
    EXPECT_EQ(std::ranges::count(images, "panel_row_current"), 1);
    EXPECT_EQ(std::ranges::count(images, "panel_row"), 0);
}

TEST_F(CityScreens, TheServerNoticeOverTheCityLetsNoPetalsFall) {
    // Counts sightings, not petals: a petal visible in ten of the 60 steps adds ten. The steps
    // cover three seconds, which gives petals time to appear.
    const auto petalsSeenOver = [](NoticeLook look) {
        const auto notice = showServerNotice("", {}, look);
        int seen = 0;
        for (int step = 0; step < 60; ++step) {
            engine::step(50ms);
            for (const auto& item : inspect::visibleItems()) seen += item.name.starts_with("fly_petal_") ? 1 : 0;
        }
        notice->removeSelf();
        return seen;
    };
    // The login look serves as the control. If no petals were found here, the zero for the city
    // would prove nothing.
    EXPECT_GT(petalsSeenOver(NoticeLook::login), 0);
    EXPECT_EQ(petalsSeenOver(NoticeLook::homeCity), 0);
}

namespace {

using ClosedAreas = ModelTest;

/// The middle of the shown picture of a closed area, in points of the map that lies at `mapOffset` on the screen.
std::optional<Point> areaPicture(int area, Point mapOffset) {
    engine::step(50ms);
    for (const auto& item : inspect::visibleItems()) {
        // The match is on the end of the name, so the folder in front of the picture does not
        // matter.
        if (item.name.ends_with(fmt::format("resource_decorate_{}.png", area))) {
            // The middle of the bounds is a screen point; taking the map's offset away turns it
            // back into a point of the map.
            return Point{(item.bounds.xMin + item.bounds.xMax) / 2, (item.bounds.yMin + item.bounds.yMax) / 2} -
                   mapOffset;
        }
    }
    // An area whose picture is not shown gives no point, which fails the comparison in the test.
    return {};
}

TEST_F(ClosedAreas, EachClosedAreaShowsItsPictureAtItsOwnPoint) {
    // With the hall at level 1 the five areas are closed, so each has a picture to find.
    load(runtime::data::TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 1}])");
    const struct {
        int area;
        Point point;
    } areas[] = {{1, {1407, 1686}}, {2, {2173, 1705}}, {3, {2675, 1500}}, {4, {2385, 970}}, {5, {2725, 1038.5}}};
    for (const auto& [area, point] : areas) {
        // Each picture is brought whole onto the screen.
        const Point offset = Point{HALF_W, HALF_H} - point;
        const auto map = display::newGroup();
        map->setPosition(offset);
        display::make<homeMapScene::CityBuildings>(map);
        EXPECT_EQ(areaPicture(area, offset), point) << area;
        // Each round builds its own map at another offset, so the old one has to go before the
        // next is searched.
        map->removeSelf();
    }
}

}  // namespace
