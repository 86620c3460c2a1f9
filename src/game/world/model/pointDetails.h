#pragma once

#include <string>

#include "game/world/model/actions.h"

/// What the server knows of a point on the map when it is tapped. A refusal is shown and the callback does not run.
namespace pointDetails {

using netProtocol::Callback;

void askMine(const std::string& resId, Callback<worldActions::MineReply> onKnown);
void askMonster(const std::string& monsterId, bool isDynamic, Callback<worldActions::MonsterReply> onKnown);
void askCity(const std::string& roleId, Callback<worldActions::CityReply> onKnown);
void askTower(const std::string& towerId, Callback<TowerReply> onKnown);

}  // namespace pointDetails
