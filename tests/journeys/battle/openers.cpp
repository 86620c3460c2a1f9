// The battle dialogs, with callers as small as they can be.
#include "tools/drive/openers.h"

#include "core/net/netProtocol.h"
#include "game/battle/screens/missionArmiesDialog.h"
#include "game/common/activityBoard.h"
#include "game/common/battleDoors.h"
#include "game/common/enemyComingPopup.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/rules/formationText.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/model/trialsRequests.h"
#include "game/world/model/atkFuncMod.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

namespace {

// The type stays optional, so a caller can pass it on without choosing a default.
std::optional<enums::battleType> kindOf(const Value& params) {
    return record::read<std::optional<enums::battleType>>(params["battleType"]);
}

// Builds the point field by field from the script's camel-case keys; the fields of MapPoint not
// named here keep their defaults.
MapPoint pointOf(const Value& point) {
    return {.id = point["id"].asText(),
            .x = point["x"].asInt(),
            .y = point["y"].asInt(),
            .type = record::read<enums::worldPointType>(point["type"]),
            .name = point["name"].asText(),
            .shortName = point["shortName"].asText(),
            .resNum = point["resNum"].asInt(),
            .isEnemy = point["isEnemy"].asBool(),
            .reachMaxDefendArmy = point["reachMaxDefendArmy"].asInt()};
}

/// Shows what the dialog has handed over, as "pos:type*num" for each slot.
void echo(const FormationRecord& chosen) {
    // A slot with pos 1, type 5 and num 30 adds " 1:5*30"; the quick flag is added only when it
    // holds a value.
    std::string text = "阵容";
    for (const auto& slot : chosen.embattle) text += fmt::format(" {}:{}*{}", slot.pos, slot.type, slot.num);
    if (chosen.newIfQuickAct) text += fmt::format(" quick={}", *chosen.newIfQuickAct);
    gameUiMod::showMsgPopup(text);
    // The dialog leaves its closing to the attack function, so each one in this document that
    // replaces this echo has to call closeSetArmy too.
    chosen.closeSetArmy();
}

// Plays a trial in two requests: the attack gives the result and a battle id, then 19901 fetches
// the setup to replay by that id. The dialog closes on the first reply, before the setup is asked
// for.
void attackTrial(const FormationRecord& chosen) {
    // Only the closing function is copied, since the reply may come after the `chosen` reference
    // has ended.
    const auto replay = [close = chosen.closeSetArmy](const trialsMod::AttackReply& reply) {
        close();
        // The reply's result has a type of its own, so it is turned into a Value and read back as
        // the BattleResult that the player takes.
        const auto result = record::read<BattleResult>(record::write(reply.Result));
        netProtocol::roleAction(19901, {{"HistoryId", reply.BattleId}}, [result](const Value& setup) {
            gameUiMod::playBatlle(record::read<FightInitData>(setup), enums::battleType::TRIALS_ATK, result);
        });
    };
    // trialInfo must be set here, as it is dereferenced unchecked; the "section" branch of
    // battlePrepare fills it before choosing this function.
    trialsMod::atkTrialsSection(chosen.trialInfo->ChapterId, chosen.trialInfo->SectionId, chosen.embattle, replay);
}

// Unlike a trial, one reply carries both the fight's setup and its outcome, so the battle plays
// without a second request.
void attackMystery(const FormationRecord& chosen) {
    const Value params{{"ChapterId", chosen.chapterInfo.ChapterId}, {"ArmyEmbattle", formationText(chosen.embattle)}};
    netProtocol::roleAction(11722, params, [close = chosen.closeSetArmy](const Value& reply) {
        close();
        // The reply says "winner" where BattleResult reads "isWinner", so the outcome is repacked
        // under the expected names.
        const Value result{{"isWinner", reply["winner"]}, {"AwardsList", reply["AwardsList"]}};
        gameUiMod::playBatlle(record::read<FightInitData>(reply["FightInitData"]), enums::battleType::ALLN_MYSTERY_ATK,
                              record::read<BattleResult>(result));
    });
}

const drive::Opener enemies{"enemyComing", [](const Value&) { gameUiMod::showEnemyComingPopup(); }};

// Fills one BattlePreparation from whichever parts the script gives, then picks the attack
// function. The choices overwrite one another, so the last match wins: a section beats
// chapterInfo, which beats a position with an id, and echo remains when none is given. With both
// chapterInfo and section, for example, attackTrial is used.
const drive::Opener prepare{"battlePrepare", [](const Value& params) {
                                BattlePreparation battle{.battleType = kindOf(params), .atkFunc = echo};
                                battle.positionData = pointOf(params["positionData"]);
                                if (params.has("boss")) battle.boss = makeRow(record::read<WorldBoss>(params["boss"]));
                                record::merge(battle.chapterInfo, params["chapterInfo"]);
                                record::merge(battle.formationTable, params["formationTable"]);
                                record::merge(battle.hegemonyInfo, params["hegemonyInfo"]);
                                // The id is what counts: a positionData without one still fills
                                // the point but leaves the echo in place.
                                if (params["positionData"].has("id")) battle.atkFunc = atkFuncMod::worldMapAtk;
                                if (params.has("chapterInfo")) battle.atkFunc = attackMystery;
                                if (params.has("section")) {
                                    // Sections are looked up in chapter 1 only. The config must be
                                    // set along with attackTrial, which reads the chapter and
                                    // section from it.
                                    battle.trialInfo = trialsMod::getTrialsSectionCfg(1, params["section"].asInt());
                                    battle.atkFunc = attackTrial;
                                }
                                battlePrepareDialog::create(battle);
                            }};

const drive::Opener play{"playBatlle", [](const Value& params) {
                             // The same Value serves twice: its top level is read as the fight's
                             // setup and also holds "battleType", while the outcome sits under
                             // "result".
                             gameUiMod::playBatlle(record::read<FightInitData>(params), kindOf(params),
                                                   record::read<std::optional<BattleResult>>(params["result"]));
                         }};

const drive::Opener stored{"storedBattle",
                           [](const Value& params) { gameUiMod::showBattleDialog(params["id"].asText()); }};

const drive::Opener missions{"missionArmies", [](const Value&) {
                                 // The panel gets a group of its own, so that closing it removes
                                 // everything it has drawn in one step.
                                 const Group holder = display::newGroup(globalGroup());
                                 const auto panel =
                                     tabPanel::createTabPanel({.parent = holder,
                                                               .tabCfg = {{"城内"}, {"城外"}, {"伤兵"}},
                                                               .titleImg = "text_title_march",
                                                               .closeListener = [holder] { holder->removeSelf(); }});
                                 // Only tab 2 is given content, and it has to be added before it
                                 // is shown; the other two are just labels.
                                 panel->addTab<missionArmiesDialog::MissionArmiesObject>(2);
                                 panel->showTabContent(2);
                             }};

const drive::Opener board{
    "activityBoard", [](const Value&) {
        const Group holder = display::newGroup(globalGroup());
        // The board is drawn in the holder, so its close listener removes the holder and the board
        // with it.
        gameUiMod2::createActivityBoardBg({.parent = holder, .closeListener = [holder] { holder->removeSelf(); }});
    }};

}  // namespace
