#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/jsonText.h"
#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

struct SkillAmount {
    double fixed = 0;
    double percent = 0;
};
RECORD(SkillAmount, fixed, percent)

struct SkillExtra {
    std::optional<int> Probability;
    std::optional<ResVector> AddResource;
    std::optional<std::int64_t> CostBill;  ///< The alliance's silver notes that one use costs.
};
RECORD(SkillExtra, Probability, AddResource, CostBill)

struct SkillUnlockCondition {
    int NeedAlliance = 0;
    std::optional<std::int64_t> Donate;  ///< What the lord must have given to the alliance in all.
};
RECORD(SkillUnlockCondition, NeedAlliance, Donate)

/// A skill that the lord uses by hand or that an event triggers.
struct ActiveSkillRow {
    int Id = 0;
    std::string Name;
    std::string Desc;
    int IconId = 0;
    std::string UnlockDesc;
    std::string EffectProp;
    JsonText<SkillAmount> AddValue;
    JsonText<SkillExtra> Extra;
    JsonText<SkillUnlockCondition> UnlockCondition;
    int TriggerType = 0;      ///< 0: used by hand.
    int BuffInterval = 0;     ///< Seconds that the effect lasts.
    int CoolingInterval = 0;  ///< Seconds; may be 0.
};
RECORD(ActiveSkillRow, Id, Name, Desc, IconId, UnlockDesc, EffectProp, AddValue, Extra, UnlockCondition, TriggerType,
       BuffInterval, CoolingInterval)

struct AllianceSkillStageRow {
    int Stage = 0;
    std::vector<int> TalentIdList;
};
RECORD(AllianceSkillStageRow, Stage, TalentIdList)

/// Where the rows of one kind of skill are.
struct TalentTypeRow {
    int TalentType = 0;
    std::string CfgTable;
    std::string KeyName;
};
RECORD(TalentTypeRow, TalentType, CfgTable, KeyName)

namespace getSetting {
extern DesignTable<TalentTypeRow> TcTalentType;
extern DesignTable<ActiveSkillRow> TcPersonalSkill;
extern DesignTable<ActiveSkillRow> TcAllianceSkill;
extern DesignTable<AllianceSkillStageRow> TcAllianceSkillStage;
}  // namespace getSetting
