#pragma once

#include "game/world/model/actions.h"

/// What the server knows of a point on the map when it is tapped. A refusal is shown and the callback does not run.
namespace pointDetails {

using netProtocol::Callback;

void askMine(const WireId& resId, Callback<worldActions::MineReply> onKnown);
void askMonster(const WireId& monsterId, bool isDynamic, Callback<worldActions::MonsterReply> onKnown);
void askCity(const WireId& roleId, Callback<worldActions::CityReply> onKnown);
void askTower(const WireId& towerId, Callback<TowerReply> onKnown);

}  // namespace pointDetails
