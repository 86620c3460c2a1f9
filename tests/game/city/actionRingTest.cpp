/*
 * Opens the ring of buttons around a city building and checks which buttons appear, what they
 * cost, how they are labelled and what a press leads to. A test fills the model tables first, then
 * openRing builds a building on a fresh map, lets the ring unfold and returns the buttons from
 * left to right. Tests address buttons by that order and press their centres; the building's click
 * listener notes the requested tab in a list that the expectations read. To go on to another
 * building or press, a test closes everything and opens a ring anew.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "game/city/screens/actionRing.h"
#include "game/city/screens/buildingUtil.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/techRecords.h"
#include "game/services/model/gateMod.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

using namespace runtime::data;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct RingButton {
    std::string frame;
    Point center;
};

class ActionRings : public ModelTest {
protected:
    // Some tests end with a ring still open, so it is removed here before the base fixture tears
    // down the model.
    void TearDown() override {
        buildingUtil::removeBuildBtn();
        ModelTest::TearDown();
    }

    /// Opens the ring of the building and lists its buttons, left to right.
    std::vector<RingButton> openRing(int position, int type) {
        // Each call replaces the map and the building, so both members refer to the latest ring.
        map_ = display::newGroup();
        building_ = buildingUtil::create(
            {.parent = map_,
             .point = SCREEN_CENTER,
             .buildingType = type,
             .position = position,
             .clickListener = [this](const MapBuilding&, std::optional<int> tab) { tabs.push_back(tab.value_or(0)); }});
        buildingUtil::toggleRing(building_, buildingUtil::createActionRing);
        // 30 steps of 20 ms give the ring 600 ms to unfold before the centres of its buttons are
        // read.
        for (int frame = 0; frame < 30; ++frame) engine::step(20ms);
        std::vector<RingButton> buttons;
        for (const auto& item : inspect::visibleItems()) {
            // The prefix keeps the button pictures and leaves out other visible items, such as the
            // labels and the costs.
            if (item.name.starts_with("btn_")) buttons.push_back({item.name, item.bounds.center()});
        }
        // The order of the visible items need not be the order on screen; the tests rely on index
        // 0 being the leftmost button.
        std::ranges::sort(buttons, {}, [](const RingButton& button) { return button.center.x; });
        return buttons;
    }

    static std::vector<std::string> framesOf(const std::vector<RingButton>& buttons) {
        std::vector<std::string> frames;
        for (const auto& button : buttons) frames.push_back(button.frame);
        return frames;
    }

    // Touches and releases at one point, then runs 15 steps of 20 ms, so that whatever the press
    // sets off has 300 ms to show before the test looks.
    static void press(Point point) {
        input::postTouch(TouchPhase::began, point);
        input::postTouch(TouchPhase::ended, point);
        for (int frame = 0; frame < 15; ++frame) engine::step(20ms);
    }

    // Takes away the ring, then the map that carries the building. The recorded tabs stay, which
    // lets a test collect presses over several rings.
    void closeAll() {
        buildingUtil::removeBuildBtn();
        display::remove(map_);
        engine::shutDown();
    }

    Group map_;
    MapBuilding building_;
    // The tabs asked for, in the order of the presses, with 0 for a click that names no tab.
    // Neither openRing nor closeAll empties it, so a test that opens several rings clears it when
    // it needs a fresh start.
    std::vector<int> tabs;
};

TEST_F(ActionRings, TheButtonsFollowTheStateAndThePosition) {
    load(TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 3},
        {"Position": 103, "BuildingType": 15, "Level": 3}, {"Position": 105, "BuildingType": 1, "Level": 3},
        {"Position": 106, "BuildingType": 9, "Level": 3}, {"Position": 107, "BuildingType": 2, "Level": 3},
        {"Position": 108, "BuildingType": 11, "Level": 3}, {"Position": 113, "BuildingType": 13, "Level": 3},
        {"Position": 114, "BuildingType": 12, "Level": 3}, {"Position": 115, "BuildingType": 16, "Level": 3},
        {"Position": 116, "BuildingType": 17, "Level": 3}, {"Position": 117, "BuildingType": 18, "Level": 3},
        {"Position": 118, "BuildingType": 19, "Level": 3}])");
    load(TbResourceBuilding, R"([{"Position": 201, "BuildingType": 6, "Level": 3}])");
    const std::string info = "btn_building_info";
    const std::string upgrade = "btn_building_upgrade";
    const struct {
        int position;
        int type;
        std::vector<std::string> frames;
        int ownTab;  // of the last button, when it is the building's own
    } idle[] = {
        {102, 14, {info, upgrade}, 0},
        {106, 9, {info, upgrade}, 0},
        {108, 11, {info, upgrade}, 0},
        {201, 6, {info, upgrade}, 0},
        {105, 1, {info, upgrade, "btn_building_buff"}, 3},
        {107, 2, {info, upgrade, "btn_building_study"}, 3},
        {113, 13, {info, upgrade, "btn_building_study"}, 2},
        {114, 12, {info, upgrade, "btn_building_recruit_1"}, 3},
        {115, 16, {info, upgrade, "btn_building_recruit_2"}, 3},
        {116, 17, {info, upgrade, "btn_building_recruit_3"}, 3},
        {117, 18, {info, upgrade, "btn_building_recruit_4"}, 3},
        {103, 15, {info, upgrade, "btn_building_cure"}, 3},
        {118, 19, {info, upgrade, "btn_building_tower"}, 3},
    };
    for (const auto& [position, type, frames, ownTab] : idle) {
        SCOPED_TRACE(position);
        const auto buttons = openRing(position, type);
        ASSERT_THAT(framesOf(buttons), ElementsAreArray(frames));
        // Info opens tab 1, the upgrade tab 2 and the building's own button its own tab.
        std::vector<int> expected = {1, 2};
        // A 0 in the table means that the building has no third button: position 102 expects {1,
        // 2}, position 105 expects {1, 2, 3}.
        if (ownTab) expected.push_back(ownTab);
        tabs.clear();
        // Each press gets a newly opened ring, as the one before may have closed it or opened a
        // panel. The centres from the first opening stay usable because the same building at the
        // same point gives the same layout.
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            const Point center = buttons[index].center;
            press(center);
            closeAll();
            openRing(position, type);
        }
        EXPECT_THAT(tabs, ElementsAreArray(expected));
        // The loop above opens a ring after its last press as well, and that one has to go before
        // the next building.
        closeAll();
    }
}

TEST_F(ActionRings, AJobAtWorkTradesTheUpgradeForTheSpeedUps) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 3, "IsDoingUpgrade": 1},
        {"Position": 107, "BuildingType": 2, "Level": 3, "IsDoingUpgrade": 1},
        {"Position": 103, "BuildingType": 15, "Level": 3}, {"Position": 114, "BuildingType": 12, "Level": 3}])");
    // The times sit around whole minutes and the expected costs follow the minutes begun: 61 s
    // cost 2, 60 s cost 1 and 200 s cost 4.
    TbHomeBuilding[0]->UpgradeEndTime = in(61);
    TbHomeBuilding[1]->UpgradeEndTime = in(61);
    // Recruiting is filed under the position of its building, while the cure queue is a single
    // one. Neither building is upgrading, yet both lose the upgrade button because their own job
    // counts as work.
    TbDiscipleProduceQueue[114] = {makeRow(RecruitBatch{.EndTime = in(200), .BuildingPos = 114})};
    TbDiscipleCureQueue.EndTime = in(60);
    const std::vector<std::string> speedUps = {"btn_building_info", "btn_building_speed", "btn_world_speed_up"};
    // Copies the common three buttons and appends the building's own, leaving speedUps unchanged
    // for the rows that use it bare.
    const auto with = [&](const std::string& own) {
        auto frames = speedUps;
        frames.push_back(own);
        return frames;
    };
    // While busy, the hall keeps its buff button and the barracks at 114 its recruit button, but
    // 107 and 103 show no button of their own.
    const struct {
        int position;
        int type;
        std::vector<std::string> frames;
        const char* cost;
    } cases[] = {
        {105, 1, with("btn_building_buff"), "2"},
        {107, 2, speedUps, "2"},
        {103, 15, speedUps, "1"},
        {114, 12, with("btn_building_recruit_1"), "4"},
    };
    for (const auto& [position, type, frames, cost] : cases) {
        SCOPED_TRACE(position);
        const auto buttons = openRing(position, type);
        EXPECT_THAT(framesOf(buttons), ElementsAreArray(frames));
        const auto costs = objectsUnder<uiMod::StrokeTextObject>(map_);
        // Searches all outlined texts on the map for one that reads exactly like the cost; the
        // check for the end must come before the iterator is used.
        const auto shown = std::ranges::find(costs, std::string(cost), &uiMod::StrokeTextObject::getText);
        ASSERT_NE(shown, costs.end());
        EXPECT_EQ((*shown)->fontSize(), 18 + addTxtSize);
        EXPECT_EQ((*shown)->fill, uiMod::getNewColorParams(1));
        EXPECT_EQ((*shown)->outlineColor, uiMod::getNewColorParams(12));
        // The recruit button leads to tab 4 while a batch is in training; for the idle building
        // the first test expects tab 3.
        if (position == 114) {
            tabs.clear();
            press(buttons.back().center);
            EXPECT_THAT(tabs, ElementsAreArray({4}));
        }
        closeAll();
    }
}

TEST_F(ActionRings, EachJobNamesItsOwnSpeedUps) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 3, "IsDoingUpgrade": 1},
        {"Position": 107, "BuildingType": 2, "Level": 3}, {"Position": 103, "BuildingType": 15, "Level": 3},
        {"Position": 114, "BuildingType": 12, "Level": 3}])");
    TbHomeBuilding[0]->UpgradeEndTime = in(61);
    // Position 107 is not upgrading here; a technique under research is what makes it busy.
    load(TbTechLevel, R"([{"TechId": 1, "TechLevel": 1, "IsDoingUpgrade": 1}])");
    TbTechLevel[0]->UpgradeEndTime = in(61);
    TbDiscipleProduceQueue[114] = {makeRow(RecruitBatch{.EndTime = in(200), .BuildingPos = 114})};
    TbDiscipleCureQueue.EndTime = in(60);
    // Well above the costs of 1 to 4 that the previous test expects for the same end times.
    role.GameGold = 100;
    // A visible text is listed under its own wording, and the whole of it has to match.
    const auto isShown = [](std::string_view text) {
        return std::ranges::any_of(inspect::visibleItems(), [&](const auto& item) { return item.name == text; });
    };
    const struct {
        int position;
        int type;
        const char* goldTitle;
        const char* itemTitle;
    } cases[] = {
        {105, 1, "加速升级", "主城建设中"},
        {114, 12, "加速招募", "侍卫招募中"},
        {107, 2, "加速研究", "秘籍研究中"},
        {103, 15, "加速治疗", "侍卫治疗中"},
    };
    for (const auto& [position, type, goldTitle, itemTitle] : cases) {
        SCOPED_TRACE(position);
        // Index 1 is the speed-up paid in gold and index 2 the one with items. Each dialog must
        // show its own title and not the other's, so swapped buttons would fail. A ring too short
        // makes at() throw instead of reading past the end.
        press(openRing(position, type).at(1).center);
        EXPECT_TRUE(isShown(goldTitle));
        EXPECT_TRUE(isShown("是否确认立即加速完成？"));
        EXPECT_FALSE(isShown(itemTitle));
        closeAll();
        press(openRing(position, type).at(2).center);
        EXPECT_TRUE(isShown(itemTitle));
        EXPECT_FALSE(isShown(goldTitle));
        closeAll();
    }
}

TEST_F(ActionRings, TheLabelsNameEachButtonInWhiteOnBlue) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 3}])");
    openRing(105, 1);
    std::vector<std::string> labels;
    for (const auto& label : objectsUnder<uiMod::StrokeTextObject>(map_)) {
        // This text hangs under the same map but belongs to no button, so it is left out of the
        // comparison.
        if (label->getText() == "正殿") continue;
        labels.push_back(label->getText());
        EXPECT_EQ(label->fontSize(), 20 + addTxtSize) << label->getText();
        EXPECT_EQ(label->fill, uiMod::getNewColorParams(1));
        EXPECT_EQ(label->outlineColor, uiMod::getNewColorParams(11));
    }
    // The order in which the tree yields the labels does not matter here.
    EXPECT_THAT(labels, testing::UnorderedElementsAre("详情", "升级", "增益"));
}

TEST_F(ActionRings, ABrokenCityLetsOnlyTheDetailsAndTheBuffsOpen) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 3}])");
    // The city stays broken for an hour, far longer than the test runs.
    gateMod::setMainCityStatus(CityStatus::broken, in(3600));
    const auto buttons = openRing(105, 1);
    ASSERT_EQ(buttons.size(), 3U);
    press(buttons[1].center);
    EXPECT_THAT(tabs, IsEmpty());
    bool isSaid = false;
    for (const auto& item : inspect::visibleItems()) isSaid = isSaid || item.name == "破城状态，无法操作";
    EXPECT_TRUE(isSaid);
    // The refused press leaves the ring open, so the next one can use the centres already read.
    EXPECT_TRUE(building_->isOpenBtn);
    press(buttons[2].center);
    openRing(105, 1);
    press(buttons[0].center);
    // The upgrade added nothing: only the buff's 3 and then the details' 1 are recorded.
    EXPECT_THAT(tabs, ElementsAreArray({3, 1}));
}

}  // namespace
