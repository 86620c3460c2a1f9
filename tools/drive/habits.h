#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/clock.h"
#include "platform/geometry.h"

// The measures of the monkey's play: how long a player stays, what a player taps and how often.
namespace drive::habits {

inline constexpr Millis longestBlock = 30s;
/// A long wait alone must not count as a blocked screen.
inline constexpr int fewestBlockedSteps = 60;
inline constexpr Millis longAbsence = 61s;
/// Then a new start signs in again, so that the account screens do not use up the run.
inline constexpr int mostStepsSignedOut = 150;
/// How far apart the seeds of a line's rounds lie.
inline constexpr unsigned repeatedSeeds = 7919;

/// Buttons that a player seldom taps and that lead out of the game, each while a text (if any) is shown. They get a
/// small share of the taps, or the run would be spent on the account screens and on starting again.
struct SeldomTapped {
    std::string_view shown;
    std::string_view button;
    /// Above every screen, so that it says nothing of whether the screen beneath takes input.
    bool floats = false;
};
inline constexpr std::array seldomTapped{
    SeldomTapped{{}, "sdks/accountSys/image/buoy.png", true},  // the account's floating button signs out in two taps
    SeldomTapped{{}, "sdks/accountSys/image/qiehuan.png"},     // the user centre's switch of account
    SeldomTapped{"要退出游戏吗", "确定"},
    SeldomTapped{"拒绝用户协议将无法进入游戏", "确认"},
};
inline constexpr double seldomShare = 0.25;
inline constexpr Millis settlingTime = 500ms;

/// A player follows what a tap brings up (a building's menu, a dialog's buttons) more often than not.
inline constexpr double newTargetShare = 50;
/// A player who has long been on one screen closes it, except the city. The back key would offer to quit.
inline constexpr int restlessAfterSteps = 25;
inline constexpr double restlessChance = 8;
inline constexpr std::array closeButtons{"btn_rect_close",
                                         "btn_world_return",
                                         "btn_mission_return",
                                         "btn_dungeon_back",
                                         "btn_big_back_1",
                                         "btn_big_back_over_1",
                                         "sdks/accountSys/image/back.png",
                                         "<"};
/// A screen that has had more than this share of all steps is left sooner and more often.
inline constexpr double crowdedShare = 0.05;
inline constexpr int crowdedRestlessAfterSteps = 8;
inline constexpr double crowdedRestlessChance = 25;
/// A screen that has had fewer steps than this, over the run and the earlier ones, is played on much longer.
inline constexpr int fairShare = 500;
inline constexpr int scarceRestlessAfterSteps = 150;
/// A kind of dialog that has had fewer than `fairShare` steps is kept open at least this long; with a tally, while it
/// has buttons of its own, until it has had them all.
inline constexpr int scarceDialogSteps = 40;
/// How many of the places that the player stood on last tell a way back from a held dialog.
inline constexpr std::size_t placesRemembered = 6;
/// How often the player of a held dialog tries one of its buttons that has not been tried yet.
inline constexpr double untriedShare = 15;
/// What a target weighs whose last tap left the place as it was (a building's ring, a tab, a list scrolled): less
/// than one not yet tapped, more than one that leads to a screen with a few steps.
inline constexpr double stayingWeight = 0.25;
/// How far, in points, a target's centre may move and still be the same target.
inline constexpr double nearby = 12;
/// How many random points a player who keeps to a screen tries, to find one beside every known way off it.
inline constexpr int tappingTries = 10;
/// How often the player on such a screen keeps to its own buttons.
inline constexpr double keepingShare = 90;
inline constexpr double buildingShare = 60;
/// The share of all steps that the city, the hub of the game, should have.
inline constexpr double homeShare = 0.15;
/// Where a dialog's mask lies and its buttons seldom do.
inline constexpr Point dialogMask{3, 3};
inline constexpr std::string_view homeScene = "scene.homeMap.homeMapScene";

inline constexpr std::array typedTexts{"1",  "0",      "42",       "600",        "999999999999",
                                       "-5", "abc123", "江湖儿女", "%s{}\"\\&=", " "};

}  // namespace drive::habits
