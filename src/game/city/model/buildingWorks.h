#pragma once

#include "game/city/model/buildingActions.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/tableTypes.h"

/// Every change of a building's level or upgrade state. A callback runs after the records have changed; a refusal is
/// shown instead.
namespace buildingMod {

using netProtocol::Callback;

struct ConstructionParams {
    int Position = 0;
    int BuildingType = 0;
    std::string NowTime;  ///< When the player confirmed.
    ResVector NeedRes{};
};

struct UpgradeParams {
    int Position = 0;
    ResVector NeedT{};
};

struct ItemSpeedParams {
    int Position = 0;
    int ItemId = 0;
    std::int64_t Num = 1;
};

/// These two answer true, and send nothing, when the build queue is full.
bool buildingConstruction(const ConstructionParams& params, Callback<UpgradeStartedReply> callback = {});
bool buildingUpgrade(const UpgradeParams& params, Callback<UpgradeStartedReply> callback = {});

/// Asks whether the upgrade has ended. `callback` gets "finished" (`Stat` 0) and "not yet" (1); `onFailure` runs after
/// any other refusal has been shown, and when the request is dropped.
void askBuildingLvUpComplete(const Building& building, Callback<UpgradeEndedReply> callback = {},
                             std::function<void()> onFailure = {});

/// Also the free finish of the last minutes: the server decides what it charges.
void useGoldToSpeedBuildingLvUp(int position, Callback<UpgradeEndedReply> callback = {});
void useItemToSpeedBuildingLvUp(const ItemSpeedParams& params, Callback<UpgradeEndedReply> callback = {});

void buildingDestroy(int position, Callback<Reply> callback = {});

/// Records a level reached; without one, the next.
void handleBuildingLvUp(int position, std::optional<int> level = {});

}  // namespace buildingMod
