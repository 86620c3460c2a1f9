#pragma once

#include <optional>

#include "core/net/reply.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/formation.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/marchRecords.h"

/// `ReturnArmy` is a list of slots after a fight, and a map by troop type after a return.
struct ReturningArmy {
    Formation slots;
    TroopMap troops;
};
void fromValue(const Value& value, ReturningArmy& army);
Value toValue(const ReturningArmy& army);

/// The answer to any question about an own march whose time is up. Each step of a march brings only some fields.
struct MarchOutcome : Reply {
    std::optional<ReportEntry> BattleShortReport;
    std::optional<ReportEntry> SpyShortReport;
    std::optional<enums::fightStatus> Status;
    std::optional<std::string> StartTime;
    std::optional<std::string> EndTime;
    std::optional<std::string> ReturnTime;
    std::optional<ReturningArmy> ReturnArmy;
    TroopMap HurtArmy;
    std::string Rewards;  ///< An award text; see `goodsMod::parseAwards`.
    Awards AwardList;
    std::vector<std::int64_t> ResNumList;  ///< The role's resources after the return.
    std::int64_t GameGold = 0;             ///< Ingots brought home.
    std::vector<IncomingMarch> EnemyFightList;
    std::int64_t AddFightExp = 0;
    std::optional<int> BadaoLevel;  ///< For the caller to apply, with the experience.
    std::optional<std::int64_t> BadaoExp;
    std::optional<double> ArmyPercent;    ///< What is left of a monster.
    std::optional<std::int64_t> Durable;  ///< What is left of a watch tower.
};
RECORD(MarchOutcome, BattleShortReport, SpyShortReport, Status, StartTime, EndTime, ReturnTime, ReturnArmy, HurtArmy,
       Rewards, AwardList, ResNumList, GameGold, EnemyFightList, AddFightExp, BadaoLevel, BadaoExp, ArmyPercent,
       Durable)

/// Each handler applies an outcome to the march and to the rest of the player's data, and refreshes what shows them.
namespace logicMod {

/// The caller has set `IsWinner` of the short report from the outcome's `Stat`.
void handleAfterArmyFight(const MarchOutcome& outcome, Row<FightRecord> march);
/// The march has reached its resource point and gathers.
void handleAfterArmyArrive(const MarchOutcome& outcome, Row<FightRecord> march);
/// The reinforcement has reached the city that it guards.
void handleAfterArmyDefendArrive(const MarchOutcome& outcome, Row<FightRecord> march);
void handleAfterArmyReturn(const MarchOutcome& outcome, Row<FightRecord> march);

void handleAfterSpyArrive(const MarchOutcome& outcome, Row<FightRecord> march);
void handleAfterSpyReturn(const MarchOutcome& outcome, Row<FightRecord> march);

void handleAfterVisitArrive(const MarchOutcome& outcome, Row<FightRecord> march);
void handleAfterVisit(const MarchOutcome& outcome, Row<FightRecord> march);
void handleAfterVisitReturn(const MarchOutcome& outcome, Row<FightRecord> march);

}  // namespace logicMod
