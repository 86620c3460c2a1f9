#pragma once

#include <functional>

#include "ui/widgets/redBall.h"

/// What the badges of the HUD count, and how a feature has them counted again.
namespace refreshRedPointMod {

/// Both do nothing unless the current scene holds a HUD.
void reflashAllRedBall();
void reflashActivityRedBall();

struct MainUiBadges {
    /// Calls the counting function of each button of the bottom bar.
    std::function<void()> reflashAllRedBall;
    /// Of the activity button.
    std::function<void()> reflashRedBall;
};

/// For the HUD, once it is built. It is asked whenever it lies in the current scene, until its removal.
void addMainUi(const Group& mainUiGroup, MainUiBadges badges);

/// The dot of the way to the inn on the home map: news of an escort, or a champion to worship.
bool hasInnNews();

/// The counting functions.
void reflashTrialsRedBall(const RedBall& ball);
void reflashTaskRedBall(const RedBall& ball);
void reflashMailRedBall(const RedBall& ball);
void reflashHelpRedBall(const RedBall& ball);
void reflashDiscipleRedBall(const RedBall& ball);

}  // namespace refreshRedPointMod
