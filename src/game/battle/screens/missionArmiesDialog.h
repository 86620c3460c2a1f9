#pragma once

#include "ui/widgets/tabSet.h"

namespace missionArmiesDialog {

/// A tab that lists the armies away from the city. It keeps the badges of its panel's tabs 2 (marches) and 3 (troop
/// types with wounded) current.
class MissionArmiesObject : public tabPanel::TabContent {
public:
    void build();
    void updateList();
    void updateRedBallPoint();

    void preShowTab() override { updateRedBallPoint(); }
    void removeTab() override;
};

}  // namespace missionArmiesDialog
