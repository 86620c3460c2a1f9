#pragma once

#include "game/dungeon/model/dungeonData.h"
#include "platform/display.h"

/// The dungeon's own HUD over its map: both sides' guards, the time left, the own marches with their settlement, the
/// warning of enemies on the way, and the dungeon's popups. One exists at a time.
namespace dungeonUi {

/// Replaces an older HUD; the caller puts the group into its view.
Group initDungeonUi(const DungeonReply& params);
void cleanDungeonUi();

/// The won or lost box, whose tap leaves the dungeon.
void showDungeonFinishBox(bool isPass);
/// The own stronghold's troops.
void groupDetailInfoDialog();
/// A friendly stronghold's troops.
void createFriendArmyInfo(const dungeonData::GarrisonReply& reply);
/// The win conditions' progress, and the way to give the dungeon up.
void showInformation(const DungeonProgress& progress);

}  // namespace dungeonUi
