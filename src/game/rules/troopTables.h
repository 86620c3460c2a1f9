#pragma once

#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

/// A troop kind. Costs, times and combat values are those of one guard.
struct DiscipleRow {
    int Id = 0;
    int DiscipleType = 0;
    std::string Name;
    int Job = 0;
    int AbilityLevel = 0;  ///< The tier.
    int UnlockLevel = 0;   ///< Level of the class's recruiting hall.
    int CanProduce = 0;
    ResVector Need{};
    double ProduceTime = 0;
    double CureTime = 0;
    int Load = 0;
    int FightPower = 0;
    double Attack = 0;
    double Health = 0;
    double Defend = 0;
    double Destroy = 0;
    double Strike = 0;
    double Armor = 0;
    double Dodge = 0;
    double Precision = 0;
    int AttackType = 0;
    int HaloId = 0;
    std::vector<int> AtkRestrain;
    std::vector<int> DefRestrain;
    int SkillId = 0;
    int ImgId = 1;
};
RECORD(DiscipleRow, Id, DiscipleType, Name, Job, AbilityLevel, UnlockLevel, CanProduce, Need, ProduceTime, CureTime,
       Load, FightPower, Attack, Health, Defend, Destroy, Strike, Armor, Dodge, Precision, AttackType, HaloId,
       AtkRestrain, DefRestrain, SkillId, ImgId)

struct DiscipleJobRow {
    int JobType = 0;
    std::string JobName;
    std::string AtkName;
};
RECORD(DiscipleJobRow, JobType, JobName, AtkName)

struct AtkWayRow {
    int AtkWayId = 0;
    std::string Comment;
};
RECORD(AtkWayRow, AtkWayId, Comment)

struct HaloRow {
    int HaloId = 0;
    int IsSelf = 0;  ///< 1: works on its own side; 0: on the enemy's.
    std::string K;   ///< The attribute changed.
    double V = 0;
    std::string Comment;
};
RECORD(HaloRow, HaloId, IsSelf, K, V, Comment)

/// A counter rule; it applies to opponents whose named columns have the listed values.
struct RestrainRow {
    int RestrainId = 0;
    std::vector<std::string> PropNameList;
    std::vector<Value> PropValueList;
    std::string K;  ///< "Damage" or "Protect".
    double V = 0;
    std::string Comment;
};
RECORD(RestrainRow, RestrainId, PropNameList, PropValueList, K, V, Comment)

struct BattleSkillRow {
    int SkillId = 0;  ///< Also the kind of the skill, 1 to 5.
    std::string K;
    double V = 0;
    int Sustain = 0;
    int IsSelf = 0;
    std::string Comment;
};
RECORD(BattleSkillRow, SkillId, K, V, Sustain, IsSelf, Comment)

namespace getSetting {
extern DesignTable<DiscipleRow> TcDisciple;
extern DesignTable<DiscipleJobRow> TcDiscipleJob;
extern DesignTable<AtkWayRow> TcAtkWay;
extern DesignTable<HaloRow> TcHalo;
extern DesignTable<RestrainRow> TcRestrain;
extern DesignTable<BattleSkillRow> TcSkill;
}  // namespace getSetting
