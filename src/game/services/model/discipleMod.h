#pragma once

#include <functional>

#include "game/rules/discipleRecords.h"
#include "game/rules/formation.h"
#include "game/rules/troopCounts.h"
#include "game/services/model/serviceArithmetic.h"

/// Recruiting and curing; discipleStrength.h has what the guards are worth. A callback runs after the records have
/// changed, and a refusal is shown instead.
namespace discipleMod {

using Callback = std::function<void()>;

/// The number of batches in the building's queue.
int getTrainDiscipleNum(int position);
using logicMod::getRepairCountExceptQueue;
using logicMod::getTotalDiscipleRepairCout;
/// The beds of the hospital, with the lord's bonus; 0 without a hospital.
std::int64_t getHospitalCapacity();
/// The same before it is rounded down, as a bonus of a percentage gives it.
double getHospitalCapacityUnrounded();
/// Before the buffs.
logicMod::CureNeed getCureNeed(const TroopMap& troops);
/// Whether the food held covers the cure's food, as the hospital's list counts it: before the cure's buff.
bool coversCureFood(const logicMod::CureNeed& need, std::int64_t heldFood);

/// Sends nothing, and says so, when the hall's queue is full.
void discipleRecruiting(int position, int discipleType, std::int64_t count, Callback callback = {});
/// Collects a finished batch of recruits.
void discipleRecruitingComplete(const Row<RecruitBatch>& batch, Callback callback = {});
/// A batch that these two finish still has to be collected.
void discipleRecruitingSpeedUseGold(const RecruitBatch& batch, Callback callback = {});
void discipleRecruitingSpeedUseItem(const RecruitBatch& batch, int itemId, std::int64_t number, Callback callback = {});

void discipleCure(const TroopMap& troops, Callback callback = {});
/// Asks for the outcome of a cure. `onSettled` runs however the request ends; "not yet" is no refusal.
void discipleCureComplete(const WireId& cureQueueId, std::function<void(bool isRefused)> onSettled);
void discipleCureSpeedUseGold(Callback callback = {});
void discipleCureSpeedUseItem(int itemId, std::int64_t number, Callback callback = {});

/// Sends guards of the type away, healthy or wounded, and counts them out.
void dismiss(int discipleType, std::int64_t number, bool wounded, Callback dismissed);

}  // namespace discipleMod
