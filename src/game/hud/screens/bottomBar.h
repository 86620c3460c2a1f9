#pragma once

#include "ui/widgets/redBall.h"

namespace hud {

/// The switch between the home city and the world map, and the buttons of the main features with their badges.
class BottomBar : public display::GroupObject {
public:
    void build();
    void change(const std::string& sceneName);
    void reflashAllRedBall();
    void reflashTaskBtnRedBall();

private:
    RedBall addFeature(int place, const char* frame, std::function<void()> open);
    void goToMap(const char* sceneName);
    void openAlliance();

    Object toWorld_;
    Object toHome_;
    RedBall trialsBall_;
    RedBall taskBall_;
    RedBall mailBall_;
    RedBall allianceBall_;
};

}  // namespace hud
