/*
 * Each function sends one request about one kind of map point and hands its callback over to
 * receive the reply; nothing is stored here, so asking again sends a new request.
 */
#include "game/world/model/pointDetails.h"

namespace pointDetails {

void askMine(const WireId& resId, Callback<worldActions::MineReply> onKnown) {
    worldActions::mineDetails.send({.ResId = resId}, std::move(onKnown));
}

void askMonster(const WireId& monsterId, bool isDynamic, Callback<worldActions::MonsterReply> onKnown) {
    // The flag travels as a number, 1 for a dynamic monster and 0 for others.
    worldActions::monsterDetails.send({.MonsterId = monsterId, .IsDynamicMonster = isDynamic ? 1 : 0},
                                      std::move(onKnown));
}

void askCity(const WireId& roleId, Callback<worldActions::CityReply> onKnown) {
    worldActions::cityDetails.send({.OtherRid = roleId}, std::move(onKnown));
}

void askTower(const WireId& towerId, Callback<TowerReply> onKnown) {
    worldActions::towerDetails.send({.TowerId = towerId}, std::move(onKnown));
}

}  // namespace pointDetails
