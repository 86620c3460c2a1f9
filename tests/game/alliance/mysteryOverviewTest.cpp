/*
 * Feeds the overview a table of two sections and a reply in which chapter 1 has an empty Final
 * list, then looks up shown items by name and compares their display effects.
 */
#include "game/alliance/sceneNames.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using MysteryOverview = RequestTest;

/// The effects on the shown texts and pictures of that name, after a second of frames.
std::vector<display::Effect> effectsOf(std::string_view name) {
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    std::vector<display::Effect> effects;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) effects.push_back(item.object->effect);
    }
    return effects;
}

TEST_F(MysteryOverview, ALockedSectionGreysWholeWithItsLinesAndLock) {
    table("TcAllnMystery", R"([{"Id": 1, "Section": 1}, {"Id": 6, "Section": 2}])");
    allianceScenes::mystery.show();
    // Called for its second of frames alone, so that the scene has run before the reply is given;
    // the result is dropped.
    effectsOf("");
    answer("{}", R"({"Stat": 0, "MysteryList": [{"ChapterId": 1, "Final": [], "DiscipleData": []}]})");
    const auto grey = display::Effect::grayscale;
    EXPECT_THAT(effectsOf("通关玄天谷"), testing::ElementsAre(grey));
    EXPECT_THAT(effectsOf("解锁"), testing::Each(grey));
    EXPECT_THAT(effectsOf("alln_mystery_lock"), testing::Each(grey));
    // The progress line must be shown exactly once and keep its colours.
    EXPECT_THAT(effectsOf("通关 : 0/1"), testing::ElementsAre(display::Effect::none));
}

}  // namespace
