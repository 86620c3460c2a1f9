#include <gtest/gtest.h>

#include "core/runtime/runtime.h"
#include "game/common/mainUiMod.h"
#include "game/common/weatherMod.h"
#include "game/hud/mapScenes.h"
#include "game/rules/allianceRecords.h"
#include "platform/scene.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/buttons.h"

namespace {

class BottomBarRules : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        weatherMod::forget();
        // As in the game, the scene that is left goes with its HUD.
        scenes::setRecycleOnSceneChange(true);
    }

    void TearDown() override {
        scenes::setRecycleOnSceneChange(false);
        weatherMod::forget();
        CommonScreenTest::TearDown();
    }
};

// Leaving the city, the switch stops the weather half a second after its press. The city's own hiding has stopped
// it already, so a weather opened again in between shows when the switch's stop comes.
TEST_F(BottomBarRules, TheSwitchStopsTheWeatherHalfASecondAfterLeavingTheCity) {
    scenes::gotoScene(mapScenes::home);
    wait(3s);
    ASSERT_TRUE(weatherMod::current());
    const auto toWorld = shown("btn_main_world");
    ASSERT_EQ(toWorld.size(), 1U);
    // Pressed as the tutorial's veil over the new city lets it be.
    const auto button = toWorld.front()->parent().as<myWidget::ImageButtonObject>();
    ASSERT_TRUE(button);
    button->onRelease();
    wait(300ms);
    ASSERT_EQ(scenes::currentName(), mapScenes::world);
    EXPECT_FALSE(weatherMod::current());
    weatherMod::open({display::newGroup(), display::newGroup(), display::newGroup()}, weatherMod::Kind::sun);
    wait(186ms);
    EXPECT_TRUE(weatherMod::current());
    wait(20ms);
    EXPECT_FALSE(weatherMod::current());
}

}  // namespace

namespace {

using HudBadges = CommonScreenTest;

/// The texts shown within a few points of that place.
std::vector<std::string> textsAt(Point place) {
    std::vector<std::string> found;
    for (const auto& item : inspect::visibleItems()) {
        const Point middle = item.bounds.center();
        if (std::abs(middle.x - place.x) <= 3 && std::abs(middle.y - place.y) <= 3) found.push_back(item.name);
    }
    return found;
}

// The alliance badge adds the help wanted, the unread war mail and the applications, and only for a member.
TEST_F(HudBadges, TheAllianceBadgeCountsWhatAMemberIsWaitedFor) {
    const Point badge{550 + 28, SCREEN_H - 50 - 30};
    runtime::data::TbAllianceHelp.CanHelpNum = 2;
    runtime::ui.unreadBattleMailNum = 4;
    runtime::data::TbAllianceApply.ApplyNum = 3;
    runtime::data::TbAllianceMember.AllianceId = "alliance-1";
    mainUiMod::createMainUi({.parent = display::newGroup()});
    wait(50ms);
    const auto shownThere = textsAt(badge);
    EXPECT_NE(std::ranges::find(shownThere, "9"), shownThere.end());
    EXPECT_NE(std::ranges::find(shownThere, "num_red_point"), shownThere.end());
    mainUiMod::clean();

    runtime::data::TbAllianceMember.AllianceId.clear();
    mainUiMod::createMainUi({.parent = display::newGroup()});
    wait(50ms);
    EXPECT_TRUE(textsAt(badge).empty());
    mainUiMod::clean();
    runtime::ui = {};
}

// The mail badge adds the unread reports and the unread mail: above 99 it says N, above 100000 it is a bare dot.
TEST_F(HudBadges, TheMailBadgeShowsTheUnreadCountInItsForms) {
    const Point badge{370 + 28, SCREEN_H - 50 - 30};
    for (const auto& [reports, mail, shown] : {std::tuple{0, 0, ""},
                                               {2, 3, "5"},
                                               {90, 9, "99"},
                                               {90, 10, "N"},
                                               {99'990, 10, "N"},
                                               {99'990, 11, "num_red_point"}}) {
        SCOPED_TRACE(reports + mail);
        runtime::ui.unreadReportNum = reports;
        runtime::mail.unreadNum = mail;
        mainUiMod::createMainUi({.parent = display::newGroup()});
        wait(50ms);
        auto there = textsAt(badge);
        std::erase_if(there, [&](const std::string& name) { return name == "num_red_point" && *shown != 'n'; });
        EXPECT_EQ(there, *shown ? std::vector<std::string>{shown} : std::vector<std::string>{});
        mainUiMod::clean();
    }
    runtime::ui = {};
    runtime::mail = {};
}

}  // namespace
