#pragma once

#include <functional>

#include "core/hooks.h"

#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/localDungeonRecords.h"

/// The scripted prologue, which plays without the server: its dialogs, its marches and how they end, and the way
/// into the tutorial. The script's tables are loaded only by `enterLocalDungeon`; until then everything here does
/// nothing, and a row that the tables lack is passed over.
namespace localDungeonMod {

/// Whether the role has not begun the tutorial, and so plays the prologue first.
bool needsPrologue();

/// Shows the dialog before the dungeon, then enters it. `finished` runs when the prologue ends.
void enterLocalDungeon(int dungeonId, std::function<void()> finished = {});
/// The script's starts, once the dungeon's scene holds the instance that carries `ExtraCfgId`.
void afterDataInit(int extraCfgId);
/// Answers an order to march at once, from the script.
void localDungeonMarch(int marchResponseId, netProtocol::Callback<dungeonData::AttackReply> callback);

/// The outcomes of an own attack and of its return, from the script. Each calls `release` once it is done.
void handleAfterLocalDungeonFight(const Row<DungeonMarch>& march, const dungeonData::Release& release);
void handleAfterLocalDungeonReturn(const Row<DungeonMarch>& march, const dungeonData::Release& release);

void handleAfterLocalDungeonEnemyArrive(const Row<DungeonNpcMarch>& march);
void handleAfterLocalDungeonFriendArrive(const Row<DungeonNpcMarch>& march);

/// The dialog after the dungeon, back in the home city; without one the prologue ends.
void afterDungeonExit(int dungeonId);
/// The speech box was tapped.
void tapSpeechBox();

/// Forgets everything, at the logout.
void cleanCfg();
bool checkDungeonIsDoing();
void initLocalCfg();

/// The rows of the script's tables by their keys; none while the tables are not loaded or lack the key.
const DungeonReply* getBaseDungeonCfg(std::optional<int> dungeonId);
const DialogLink* getPreEnterCfg(std::optional<int> dungeonId);
const DialogLink* getAfterExitCfg(std::optional<int> dungeonId);
const ScriptExtra* getExtraCfg(std::optional<int> extraCfgId);
const ScriptMarch* getOtherFightRecordCfg(std::optional<int> marchId);
const MarchResponse* getMarchResponseCfg(std::optional<int> marchResponseId);
const AttackResponse* getAtkResponseCfg(std::optional<int> responseId);
const ScriptArrival* getOtherArriveCfg(std::optional<int> responseId);
const DialogRow* getDialogCfg(std::optional<int> dialogId);
const std::vector<ScriptAward>& getFinishItemList();

int getDungeonPhase();
void setDungeonPhase(int phase);
const PrologueScript& getScript();

/// The guide that follows the prologue, answered by the tasks' guide: its first step is stored as reached, which calls
/// `stored`, and is then forced.
inline Hook<void(std::function<void()> stored)> storeFirstGuideStep;
inline Hook<void()> forceFirstGuideStep;

}  // namespace localDungeonMod
