#include <gtest/gtest.h>

#include "core/runtime/runtime.h"
#include "game/common/mainUiMod.h"
#include "game/common/weatherMod.h"
#include "game/hud/mapScenes.h"
#include "game/hud/screens/bottomBar.h"
#include "game/rules/allianceRecords.h"
#include "platform/scene.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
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

namespace {

using ActivityChest = CommonScreenTest;

// Five seconds after it is built, the chest's lid takes its other picture.
TEST_F(ActivityChest, ItsLidChangesFiveSecondsAfterItIsBuilt) {
    mainUiMod::createMainUi({.parent = display::newGroup()});
    wait(4990ms);
    EXPECT_TRUE(isShown("baoxiang_hz_02"));
    EXPECT_FALSE(isShown("baoxiang_fz_01"));
    wait(20ms);
    EXPECT_TRUE(isShown("baoxiang_fz_01"));
    mainUiMod::clean();
}

}  // namespace

namespace {

using LoginNews = CommonScreenTest;

// Half a second after a new HUD, the days in a row and the VIP points granted, once.
TEST_F(LoginNews, TheVipPointsOfTheLoginAreToldHalfASecondAfterTheHudIsBuilt) {
    for (const auto& [days, told] : {std::pair{3, "连续登录3天，获得30VIP点数"}, {0, "连续登录1天，获得30VIP点数"}}) {
        SCOPED_TRACE(told);
        role.SequentLoginDay = days;
        runtime::data::AddVipExp = 30;
        mainUiMod::createMainUi({.parent = display::newGroup()});
        wait(490ms);
        EXPECT_FALSE(isShown(told));
        wait(20ms);
        EXPECT_TRUE(isShown(told));
        EXPECT_FALSE(runtime::data::AddVipExp);
        mainUiMod::clean();
        globalGroup()->removeChildren();
    }
}

}  // namespace

namespace {

using AllianceBadge = CommonScreenTest;

// In the alliance map the alliance badge is hidden; elsewhere it shows its count again.
TEST_F(AllianceBadge, ItHidesInTheAllianceMapAndComesBackOutside) {
    const Point badge{550 + 28, SCREEN_H - 50 - 30};
    runtime::data::TbAllianceHelp.CanHelpNum = 2;
    runtime::data::TbAllianceMember.AllianceId = "alliance-1";
    const auto hud = mainUiMod::createMainUi({.parent = display::newGroup()});
    wait(50ms);
    const auto bars = objectsUnder<hud::BottomBar>(hud);
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_EQ(textsAt(badge), (std::vector<std::string>{"num_red_point", "2"}));
    bars.front()->change(mapScenes::alliance);
    EXPECT_TRUE(textsAt(badge).empty());
    bars.front()->change(mapScenes::world);
    EXPECT_EQ(textsAt(badge), (std::vector<std::string>{"num_red_point", "2"}));
    mainUiMod::clean();
}

}  // namespace

namespace {

using TopBarBars = CommonScreenTest;

/// The shown width of the pictures of that name.
double shownWidth(std::string_view name) {
    double width = 0;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with(name)) width += item.bounds.width();
    }
    return width;
}

// The stamina bar fills by a twentieth for each point, full at 20 and above, and is gone at 0.
TEST_F(TopBarBars, TheStaminaBarCountsTwentyPointsAsFull) {
    std::map<int, double> widths;
    for (const int power : {0, 5, 10, 20, 40}) {
        role.CurrentPower = power;
        const auto hud = mainUiMod::createMainUi({.parent = display::newGroup()});
        hud->child(1)->isVisible = true;
        wait(1100ms);
        widths[power] = shownWidth("bar_green.png");
        mainUiMod::clean();
        globalGroup()->removeChildren();
    }
    EXPECT_LT(widths[0], 1);
    EXPECT_GT(widths[5], 1);
    EXPECT_LT(widths[5], widths[10]);
    EXPECT_LT(widths[10], widths[20]);
    EXPECT_NEAR(widths[40], widths[20], 0.5);
}

}  // namespace

namespace {

// No experience hides the experience bar, unless there is no next level: then it is full.
TEST_F(TopBarBars, TheExperienceBarIsFullAtTheTopAndGoneAtNone) {
    double fullStamina = 0;
    const auto widthFor = [&fullStamina](int level, std::int64_t experience) {
        runtime::data::Role.RoleLevel = level;
        runtime::data::Role.RoleCurrentExp = experience;
        runtime::data::Role.CurrentPower = 20;
        const auto hud = mainUiMod::createMainUi({.parent = display::newGroup()});
        hud->child(1)->isVisible = true;
        wait(1100ms);
        const double width = shownWidth("bar_blue.png");
        fullStamina = shownWidth("bar_green.png");
        mainUiMod::clean();
        globalGroup()->removeChildren();
        return width;
    };
    EXPECT_LT(widthFor(5, 0), 1);
    const double some = widthFor(5, 1);
    EXPECT_GT(some, 1);
    const double top = widthFor(100000, 0);
    EXPECT_GT(top, some);
    // As full as the stamina bar, which is of the same kind, at its full 20.
    EXPECT_NEAR(top, fullStamina, 0.5);
}

}  // namespace
