/*
 * Defines the five design tables of the lost skills, each tied to its row type and its name.
 */
#include "game/trials/model/lostSkillTables.h"

namespace getSetting {
DesignTable<JobRankRow> TcJobRank{"TcJobRank"};
DesignTable<LostSkillRow> TcLostSkill{"TcLostSkill"};
DesignTable<LostSkillPieceRow> TcLostSkillPieces{"TcLostSkillPieces"};
DesignTable<PotencyRow> TcPotency{"TcPotency"};
DesignTable<PotencyLevelRow> TcPotencyLevel{"TcPotencyLevel"};
}  // namespace getSetting
