#include "game/world/model/pointDetails.h"

namespace pointDetails {

void askMine(const std::string& resId, Callback<worldActions::MineReply> onKnown) {
    worldActions::mineDetails.send({.ResId = resId}, std::move(onKnown));
}

void askMonster(const std::string& monsterId, bool isDynamic, Callback<worldActions::MonsterReply> onKnown) {
    worldActions::monsterDetails.send({.MonsterId = monsterId, .IsDynamicMonster = isDynamic ? 1 : 0},
                                      std::move(onKnown));
}

void askCity(const std::string& roleId, Callback<worldActions::CityReply> onKnown) {
    worldActions::cityDetails.send({.OtherRid = roleId}, std::move(onKnown));
}

void askTower(const std::string& towerId, Callback<TowerReply> onKnown) {
    worldActions::towerDetails.send({.TowerId = towerId}, std::move(onKnown));
}

}  // namespace pointDetails
