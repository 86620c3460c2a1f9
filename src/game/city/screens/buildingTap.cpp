// A tap on a building does the one thing that fits its state.
#include <fmt/format.h>

#include "game/city/model/buildingState.h"
#include "game/city/screens/actionRing.h"
#include "game/city/screens/buildingClickMod.h"
#include "game/city/screens/buildingUtil.h"
#include "game/rules/buildingMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/toast.h"

namespace buildingUtil {
namespace {

/// Where on the screen a coordinate of the map comes to lie: in the middle, unless the map would leave its limits.
double centredPlace(double target, double mapLength, double screenLength, double nearLimit, double farLimit) {
    // On a map 2000 long and a screen 640 long, a target at 100 stays at 100 plus the near limit.
    // One at 1900 lies 100 from the far edge and comes to 540 plus the far limit. One at 1000
    // comes to 320.
    if (target < screenLength / 2) return target + nearLimit;
    if (mapLength - target < screenLength / 2) return screenLength - (mapLength - target) + farLimit;
    return screenLength / 2;
}

}  // namespace

// The order sets the precedence: a lock blocks everything else, and work that can be acted on
// comes before construction and the ring.
void BuildingObject::handleTap() {
    if (isLock_) return promptLocked();
    musicMod::play("buildings", musicType_);
    if (isSpecial()) {
        // The look's function serves here only as a sign that the object has a ring; without one
        // the tap goes straight to the listener.
        if (!look().createBtnFunc) return clickListener(this, {});
        return toggleRing(this, buildingClickMod::createHomeMapBuildBtn);
    }
    if (tapBarsAndBadges()) return;
    if (buildingMod::getBuildingState(place) == buildingMod::BuildingState::none) {
        constexpr int constructionTab = 2;
        // The marker and any open ring go before the listener opens the construction tab.
        showBuildMarker(false);
        removeBuildBtn();
        return clickListener(this, constructionTab);
    }
    toggleRing(this, createActionRing);
    // Also runs when the tap has just closed the ring.
    scrollToCenter();
}

// One tap does one thing, in the order of the branches. If a free finish and a harvest are both on
// offer, it takes the free finish and leaves the harvest for a later tap. False means that nothing
// was pending and the caller goes on to the ring.
bool BuildingObject::tapBarsAndBadges() {
    const bool isUpgrading = display::exists(upgradeGroup_);
    const bool isProducing = display::exists(produceGroup_);
    const auto recruits = logicMod::getRecentDisciple(place);
    // While an upgrade is recorded, production may not ask for help, even if no upgrade bar is on
    // the map.
    const bool waitsForUpgrade = buildingMod::getBuildingState(place) == buildingMod::BuildingState::upgrading;
    if (isUpgrading && upgradeGroup_->isFree()) {
        upgradeGroup_->freeSpeedUp();
    } else if (isUpgrading && upgradeGroup_->canAskHelp()) {
        upgradeGroup_->askHelp();
    } else if (recruits && isProducing && produceGroup_->secondsLeft() <= 0) {
        discipleMod::discipleRecruitingComplete(recruits);
    } else if (helpGroup && helpGroup->canHelp()) {
        helpGroup->askHelp();
    } else if (isProducing && !waitsForUpgrade && produceGroup_->canAskHelp()) {
        produceGroup_->askHelp();
    } else if (display::exists(harvestGroup_)) {
        harvestGroup_->getHarvest(true);
    } else {
        return false;
    }
    return true;
}

void BuildingObject::promptLocked() const {
    removeBuildBtn();
    musicMod::play(sounds::locked);
    if (lockPrompt_ == LockPrompt::nameOnly) return gameUiMod::showMsgPopup(look().name);

    const auto name = isSpecial() ? look().name : typeName("该建筑");
    if (const auto chapter = look().unlockChapter) {
        // The chapter in the look is one past the one to be cleared: 5 gives a message about
        // chapter 4.
        return gameUiMod::showMsgPopup(fmt::format("通关试炼第{}章,解锁{}", *chapter - 1, name));
    }
    const auto row = buildingMod::getPositionCfg(place);
    // The position's own row has priority over the look's level, and 0 stands in when neither
    // exists.
    const int level = row ? row->UnlockHomeLevel : look().unlockHomeLevel.value_or(0);
    gameUiMod::showMsgPopup(fmt::format("{}将于正殿达到{}级以后开放", name, level));
}

void BuildingObject::scrollToCenter() const {
    // The building sits in a content group two steps below the scroll view; under another parent
    // there is no scrolling.
    const auto view = parent()->parent().as<myWidget::MapScrollViewObject>();
    if (!view) return;
    // Stores the place just reached, at scale 1, as the previous one, so that the call after it
    // works from here and not from where the map stood before the tap.
    const auto stayThere = [view] {
        view->scrollPreX = view->x;
        view->scrollPreY = view->y;
        view->scrollPreScale = 1;
        view->rScrollAndScale(1ms);
    };
    // Aims at the middle of the buttons and not at that of the building.
    const double targetX = x + look().buttonOffset.x;
    view->scrollAndScale({.xTarget = targetX,
                          .yTarget = y,
                          .x = centredPlace(targetX, view->width(), SCREEN_W, 0, 0),
                          .y = centredPlace(y, view->height(), SCREEN_H, view->minLimitY, view->offsetMaxLimitY),
                          .listener = stayThere});
}

}  // namespace buildingUtil
