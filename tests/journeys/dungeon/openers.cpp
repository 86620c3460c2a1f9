#include "tools/drive/openers.h"

#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/sceneNames.h"
#include "ui/widgets/toast.h"

namespace {

const drive::Opener bossAttack{"bossAttack", [](const Value& params) {
                                   worldBossMod::worldBossAtk({.embattle = record::read<Formation>(params["army"]),
                                                               .boss = worldBossMod::getBossList().at(0)});
                               }};

const drive::Opener bossRecall{
    "bossRecall", [](const Value&) { worldBossMod::callBossFightBack(runtime::data::TbFightRecord.at(0)); }};

const drive::Opener fort{"fortDungeon", [](const Value& params) {
                             dungeonMod::openDungeon(dungeonMod::getDungeonDataByFortId(params["fort"].asInt())->CfgId);
                         }};

/// Enters the fort's dungeon, or opens it when none runs there, as its fort on the map does.
const drive::Opener enterFort{"enterFortDungeon", [](const Value& params) {
                                  const auto dungeon = dungeonMod::getDungeonDataByFortId(params["fort"].asInt());
                                  if (dungeon->DungeonId.empty()) return dungeonMod::openDungeon(dungeon->CfgId);
                                  dungeonMod::enterDungeon(dungeon->DungeonId);
                              }};

const drive::Opener dungeonAttack{"dungeonAttack", [](const Value& params) {
                                      dungeonData::attack(
                                          "enemy-1", record::read<Formation>(params["army"]),
                                          [](const auto& reply) { gameUiMod::showMsgPopup(reply.EndTime); });
                                  }};

/// Centres the open dungeon's map on a tile, as a drag there would.
const drive::Opener dungeonGoto{
    "dungeonGoto", [](const Value& params) { dungeonMod::moveDungeonMapTo(params["X"].asInt(), params["Y"].asInt()); }};

/// The board that the HUD's boss button opens while the boss is the advertised event.
const drive::Opener bossBoard{"bossBoard", [](const Value&) { worldBossActivityDialog::create(); }};

}  // namespace
