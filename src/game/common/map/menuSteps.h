#pragma once

#include "core/enums/battle.h"
#include "game/common/map/pointMenu.h"

/// What the buttons of several menus do.
namespace positionInfoDialog {

/// "铁矿(Lv.3)"
std::string favoriteRemark(const MapPoint& point);
/// The point as the battle preparation shows it: "铁矿LV.3".
MapPoint withLevelInName(MapPoint point);

struct SpyDialogOptions {
    MapPoint positionData;
    /// With both, the owner's portrait is shown.
    std::optional<int> masterId;
    std::optional<int> roleLv;
    /// Once the spy is on the way.
    std::function<void()> okListener;
};
void showSpyDialog(const SpyDialogOptions& options);

void showPlayerCard(const std::string& roleId);
/// Opens the battle preparation for a march to the point.
void prepareMarch(const MapPoint& target, enums::battleType battleType);
/// The same, and closes the menu.
void marchFromMenu(const PointMenu& menu, const MapPoint& target, enums::battleType battleType);
/// The same for an attack that would end the own war protection, which the player must first agree to.
void attackFromMenu(const PointMenu& menu, const MapPoint& target, enums::battleType battleType);
/// Opens the main building's tab of buffs, at one of them if given.
void showCityBuffs(std::optional<int> buffId = {});

// The buttons that several menus have.
MenuButton informationButton(std::function<void()> onRelease);
MenuButton spyButton(std::function<void()> onRelease);
MenuButton attackButton(std::function<void()> onRelease);
MenuButton enterButton(std::function<void()> onRelease);

}  // namespace positionInfoDialog
