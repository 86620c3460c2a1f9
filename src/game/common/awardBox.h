#pragma once

#include <functional>
#include <vector>

#include "game/activities/model/activityRecords.h"
#include "game/rules/goodsRecords.h"
#include "platform/display.h"

namespace gameUiMod {

struct AwardBoxOptions {
    /// Items whose count is 0 or less are left out.
    Awards itemList;
    /// After the screen has gone.
    std::function<void()> closeListener;
    bool notInBag = false;
    /// Without the button, a tap anywhere is the only way to claim.
    bool btnVisible = true;
    /// How an activity draws its own business items.
    std::vector<BusinessRow> business;
};

/// The chest screen that shows gained goods, and hands them to the award banners. It credits nothing.
Group show_awardBox(const AwardBoxOptions& options);
/// The same in two sections of one row each: `itemList` for the lord, and what the alliance has gained.
Group showOfficeAwardBox(const AwardBoxOptions& options, Awards allianceList);

/// Each icon with "+" and its count rises from the point and fades, one after another.
void getAwardAnimation(const Awards& awards, Point from);
/// A glowing chest and a task scroll that bob until they are removed.
Group createAwardBoxEffect(const Group& parent, Point position = {});
Group createTaskEffect(const Group& parent, Point position = {});

}  // namespace gameUiMod
