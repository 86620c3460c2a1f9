#pragma once

#include "game/alliance/model/allianceTables.h"
#include "game/role/model/activeSkillTables.h"
#include "game/rules/prices.h"

/// Look-ups in the alliance's design tables. Those that give a reference give a row of defaults for an unknown key.
namespace allianceMod {

const AllianceAuthRow& getAllianceAuth(int authLv);
const AllianceLevelRow& getAllianceLevel(int level);
/// The level row's n-th value, from 1, in the order of its columns.
std::optional<int> getSingleAllianceLevel(int level, int n);
const AllianceStageRow& getAllianceStage(int stage);

const AllianceGoalRow& getAllianceGoal(int id);
std::vector<Ref<const AllianceGoalRow>> getAllianceGoalStage(int stage);
/// The goal's place among those of its stage, from 1.
std::optional<int> getAllianceGoalIndex(int goalId);

const AllianceDonateRow& getAllianceDonate(int donateTime);

const ActiveSkillRow& getAllianceSkill(int id);
std::optional<std::vector<int>> getAllianceSkillId(int stage);

Ref<const AllianceTextRow> getAllianceText(int id);

int getFlagPrice(int flagId);
/// What changing to the flag costs: its price, in ingots.
Price flagPrice(int flagId);
/// What founding an alliance costs, in ingots.
Price creationPrice();
/// The flags on offer: all but the one that every alliance starts with.
std::vector<int> getFlagIdTable();

int getStorehouseRackNum(int extendCount);

}  // namespace allianceMod
