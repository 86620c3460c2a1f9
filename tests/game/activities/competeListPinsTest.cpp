#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/model/activityMod.h"
#include "game/contest/sceneNames.h"
#include "platform/engine.h"
#include "tests/support/requestTest.h"

namespace {

using namespace testing;
using CompeteCards = RequestTest;

bool isGrey(Object object) {
    for (; object; object = object->parent()) {
        if (object->effect == display::Effect::grayscale) return true;
    }
    return false;
}

/// Whether the first shown item of this name is grey; fails when there is none.
std::optional<bool> greyOf(const std::string& name) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) return isGrey(item.object);
    }
    return std::nullopt;
}

// A card that waits for its start stands grey in its background, picture and text box, with its name in colour; it
// loses the grey at its start, as a running card never has it.
TEST_F(CompeteCards, AWaitingCardIsGreyUntilItsStart) {
    const auto page = contestScenes::newCompetePage(display::newGroup(globalGroup()));
    answer(R"({"actionId": 11201})", fmt::format(R"({{"Stat": 0,
               "ActivityData": [{{"Id": 1, "Name": "甲赛", "ImageId": 1, "StartTime": "{}", "EndTime": "{}"}}],
               "TargetActivityData": [{{"Id": 2, "Name": "乙标", "ImageId": 2, "StartTime": "{}", "EndTime": "{}"}}]}})",
                                                 in(2), in(90), in(-10), in(90)));
    for (int frame = 0; frame < 4; ++frame) engine::step(50ms);
    const std::vector<std::string> waiting{"assets/unpack/other/compete_bg_1.png", "box_compete_bg1",
                                           "box_compete_text_bg1"};
    const std::vector<std::string> running{"assets/unpack/other/compete_bg_2.png",
                                           "box_compete_bg2",
                                           "box_compete_text_bg2",
                                           "甲赛",
                                           "乙标",
                                           "compete_top_1"};
    for (const auto& name : waiting) EXPECT_EQ(greyOf(name), true) << name;
    for (const auto& name : running) EXPECT_EQ(greyOf(name), false) << name;
    for (int frame = 0; frame < 40; ++frame) engine::step(50ms);
    for (const auto& name : waiting) EXPECT_EQ(greyOf(name), false) << name << " once started";
    display::remove(page);
}

// Building the page clears the competitions' counter, before any answer.
TEST_F(CompeteCards, ThePageClearsTheCompetitionsCounter) {
    activityMod::setActivityNum(3);
    const auto page = contestScenes::newCompetePage(display::newGroup(globalGroup()));
    EXPECT_EQ(activityMod::getActivityNum(), 0);
    display::remove(page);
}

}  // namespace
