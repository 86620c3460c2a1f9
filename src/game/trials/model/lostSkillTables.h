#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/designTable.h"

struct LostSkillEffect {
    std::string Attribute;  ///< "Wugong", "Shenfa", "Neili" or "Jingmai".
    double Value = 0;
};
RECORD(LostSkillEffect, Attribute, Value)

/// A troop class at one star rank.
struct JobRankRow {
    int JobId = 0;
    int Rank = 0;
    std::array<int, 6> Slots{};  ///< The lost skill that each slot calls for.
    int MaxPotencyLv = 0;
    std::vector<int> PotencyList;  ///< Those that are unlocked.
    std::vector<LostSkillEffect> Effect;
    int Quanlity = 0;
};
RECORD(JobRankRow, JobId, Rank, Slots, MaxPotencyLv, PotencyList, Effect, Quanlity)

struct LostSkillCondition {
    int Num = 0;  ///< Fragments.
};
RECORD(LostSkillCondition, Num)

struct LostSkillRow {
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::vector<LostSkillEffect> Effect;
    LostSkillCondition UnlockCond;
    std::vector<int> StageId;  ///< The trials sections where its fragments drop.
};
RECORD(LostSkillRow, Id, Name, Desc, Effect, UnlockCond, StageId)

struct LostSkillPieceRow {
    int PieceId = 0;  ///< Also the `Id` of the lost skill that it composes.
    std::string Name;
    std::string Desc;
    int Quanlity = 0;
};
RECORD(LostSkillPieceRow, PieceId, Name, Desc, Quanlity)

struct PotencyRow {
    int Id = 0;
    std::string Name;
};
RECORD(PotencyRow, Id, Name)

struct PotencyLevelRow {
    int JobId = 0;
    int PotencyId = 0;
    int Lv = 0;
    std::int64_t Cost = 0;  ///< The essence that it takes to come here.
    std::vector<LostSkillEffect> Effect;
};
RECORD(PotencyLevelRow, JobId, PotencyId, Lv, Cost, Effect)

namespace getSetting {
extern DesignTable<JobRankRow> TcJobRank;
extern DesignTable<LostSkillRow> TcLostSkill;
extern DesignTable<LostSkillPieceRow> TcLostSkillPieces;
extern DesignTable<PotencyRow> TcPotency;
extern DesignTable<PotencyLevelRow> TcPotencyLevel;
}  // namespace getSetting
