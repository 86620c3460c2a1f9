#include <gmock/gmock.h>

#include "game/city/screens/homeMapWidgets.h"
#include "game/rules/buildingRecords.h"
#include "platform/tweenWatch.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;

class WidgetWaggles : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            // A waggle's first swing.
            if (options.time == 150ms && options.rotation) swings.push_back(object);
        });
    }

    void TearDown() override {
        tween::setStartListener({});
        ModelTest::TearDown();
    }

    /// How many waggles the widget has begun.
    int swingsOf(const Object& widget) const { return static_cast<int>(std::ranges::count(swings, widget)); }

    std::vector<Object> swings;
};

// The layer's first update at its building counts as the first second: the collect-all button waggles at once and
// then every fourth second, the ready online award every fifth.
TEST_F(WidgetWaggles, TheCollectAllButtonWagglesEveryFourSecondsAndTheAwardEveryFive) {
    table("TcBuildingLevel", R"({"6": [{"Output": [0, 0, 0, 3600, 0], "Capacity": [0, 0, 0, 9000, 0]}]})");
    load(TbResourceBuilding, R"([{"Position": 203, "BuildingType": 6, "Level": 1}])");
    TbResourceBuilding[0]->LastGatherTime = in(-3600);
    role.NextOnlineAwardTime = in(-10);
    const auto layer = display::make<homeMapScene::WidgetLayer>(display::newGroup(), [] {});
    const Object collectAll = layer->child(1);
    // The award's part that says it is ready.
    const Object ready = layer->child(2).as<display::GroupObject>()->child(1);
    ASSERT_TRUE(collectAll->isVisible);
    ASSERT_TRUE(ready->isVisible);
    std::vector<int> collectAllSwings{swingsOf(collectAll)};
    std::vector<int> readySwings{swingsOf(ready)};
    for (int second = 2; second <= 11; ++second) {
        layer->updateUi();
        collectAllSwings.push_back(swingsOf(collectAll));
        readySwings.push_back(swingsOf(ready));
    }
    // Counted after the updates 1 to 11.
    EXPECT_EQ(collectAllSwings, (std::vector{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(readySwings, (std::vector{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
}

}  // namespace
