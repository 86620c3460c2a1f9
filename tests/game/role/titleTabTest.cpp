/*
 * Checks which time-limit badges the title screen draws and which titles the model counts as
 * owned, new or worn. Ownership comes from a server answer, while gains and losses are pushed
 * straight into updateCurTitle. The model reports back through two events and the shared runtime
 * data, so the tests read listeners, counters and CurrentTitleId together.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/updater/loaderMod.h"
#include "game/role/model/events.h"
#include "game/role/model/titleMod.h"
#include "game/role/screens/titleDialog.h"
#include "platform/folders.h"
#include "tests/support/requestTest.h"

namespace {

using TitleTab = RequestTest;

// Two titles with limits 0 and 2 are listed, so their badges must appear and the one for limit 1,
// which no row uses, must not.
TEST_F(TitleTab, EachTitleWearsTheBadgeOfItsOwnTimeLimit) {
    // A time limit that the shipped art has no badge for comes with a downloaded one.
    files::write(folders::documents() + "/patcher/badge",
                 files::read(folders::resource("assets/particle/wolf_eye.png")).value());
    // The patch maps the missing badge's name to the file just written, and has to be in place
    // before the screen is built and looks the badge up.
    loaderMod::setPatchFiles({.pack = {{{"other", 1, "timelimit2"}, "badge"}}});
    table("TcTitle", R"([{"Id": 1, "TimeLimit": 0, "TitleType": 1, "ImageId": 7, "OrderId": 1},
                         {"Id": 2, "TimeLimit": 2, "TitleType": 1, "ImageId": 11, "OrderId": 2}])");
    titleDialog::create(display::newGroup());
    answer("{}", R"({"Stat": 0, "CurrentTitleId": 0, "CommonTitleList": [], "SpecialTitleList": []})");
    const auto names = shown();
    // The drawn names are already collected, so the patch can be dropped before the expectations
    // and does not reach a later test.
    loaderMod::setPatchFiles({});
    EXPECT_THAT(names, testing::Contains("timelimit0"));
    EXPECT_THAT(names, testing::Contains("timelimit2"));
    EXPECT_THAT(names, testing::Not(testing::Contains("timelimit1")));
}

// Common titles go by progress: 2 of 3 is not owned, while 3 of 3 and 4 of 3 are. Special titles
// go by State, and title 6, which is in neither list, is not owned.
TEST_F(TitleTab, AnAchievementTitleIsOwnedFromTheMomentItsTargetIsReached) {
    EXPECT_FALSE(titleMod::getTitleStatus(1)) << "before the first answer nothing is owned";
    titleMod::getTitleData({});
    answer("{}", R"({"Stat": 0, "CurrentTitleId": 0,
                     "CommonTitleList": [{"TitleId": 1, "Schedule": {"Num": 2, "All": 3}},
                                         {"TitleId": 2, "Schedule": {"Num": 3, "All": 3}},
                                         {"TitleId": 3, "Schedule": {"Num": 4, "All": 3}}],
                     "SpecialTitleList": [{"TitleId": 4, "State": 0}, {"TitleId": 5, "State": 1}]})");
    const std::vector<std::pair<int, bool>> cases{{1, false}, {2, true}, {3, true}, {4, false}, {5, true}, {6, false}};
    for (const auto& [id, owned] : cases) EXPECT_EQ(titleMod::getTitleStatus(id), owned) << "title " << id;
}

}  // namespace

namespace {

TEST_F(TitleTab, APushedTitleIsNewOnceAndALossTakesOffWhateverIsWorn) {
    // Only title 1 has a row, which makes the push for title 9 further down the case of an unknown
    // title.
    table("TcTitle", R"([{"Id": 1, "TimeLimit": 0, "TitleType": 1, "ImageId": 7, "OrderId": 1}])");
    std::vector<int> gained;
    int viewed = 0;
    eventManager::addEventListener(events::titleAchieve, noOwner,
                                   [&gained](const events::TitleGained& title) { gained.push_back(title.titleId); });
    eventManager::addEventListener(events::titleNewToOld, noOwner, [&viewed] { ++viewed; });

    // Every gain is told; a title without a row, or one already new, leaves no badge that nothing could clear.
    titleMod::updateCurTitle(1, 1);
    // The repeated gain reaches the listener again but leaves the count of new titles at one.
    titleMod::updateCurTitle(1, 1);
    titleMod::updateCurTitle(1, 9);
    EXPECT_EQ(gained, (std::vector{1, 1, 9}));
    EXPECT_EQ(titleMod::getNewTitleNum(), 1);
    titleMod::newTitleToOld(1);
    titleMod::newTitleToOld(1);
    EXPECT_EQ(titleMod::getNewTitleNum(), 0);
    EXPECT_EQ(viewed, 2) << "viewing a title that is not new is told too";

    // Title 1 is worn while the loss names title 5, and the worn title still becomes 0.
    runtime::data::CurrentTitleId = 1;
    titleMod::updateCurTitle(0, 5);
    EXPECT_EQ(runtime::data::CurrentTitleId.value_or(-1), 0);
    // A first argument of 2 announces no gain, so the list keeps its three entries.
    titleMod::updateCurTitle(2, 1);
    EXPECT_EQ(gained.size(), 3U);
}

}  // namespace
