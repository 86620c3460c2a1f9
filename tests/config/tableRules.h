/*
 * Holds the rules of the design tables as plain data: keys that must not repeat, columns that
 * count up without a gap, ids that must exist in another table, columns that hold awards, and
 * pictures that must exist as files. Four small structs give the shapes of the rules, and the
 * lists below them hold one line per rule. No check runs here. Tables and columns are named by
 * strings, so the compiler does not notice a misspelt one.
 */
#pragma once

#include <string>
#include <vector>

/// What must hold in and between the design tables. A feature that adds a table adds its lines here.
namespace tableRules {

/// A column, or a field inside one, as in "Condition.Num". In a table of groups it means the rows of every group.
struct Column {
    std::string table;
    // A dot steps from a column into the object that it holds: "Condition.FltV" takes the field
    // FltV out of the column Condition.
    std::string path;
};

/// Every id in `from`, which may hold lists of ids, is a value of `to`; 0 stands for none.
struct Reference {
    // One row may name several ids: PreTaskList in TcHomeTask is a list, and each number in it has
    // to be found on its own.
    Column from;
    // Need not be a unique column: TcBuildingLevel has several rows for one BuildingType, and one
    // match is enough.
    Column to;
};

/// The values run `first`, `first` + 1 and so on: through the table, or afresh for each value of the column `within`.
struct Sequence {
    // A run rules out repeats as well as gaps, so its column needs no line among the unique keys:
    // 1, 2, 4 breaks the rule, and so does 1, 2, 2.
    Column column;
    // Stands before `within` in the braces, so a line that sets `within` has to write this value
    // too, even when it is the usual 1.
    int first = 1;
    // Empty means one run through the whole table. With "BuildingType", levels 1, 2, 3 of one type
    // may be followed by level 1 of the next.
    std::string within = {};
};

/// The loose picture that each value of the column names; "{}" in `pattern` stands for the value in lower case.
struct Picture {
    Column column;
    // ItemId 7 in "icon/fightbuff/icon_fightbuff_{}.png" asks for
    // icon/fightbuff/icon_fightbuff_7.png.
    std::string pattern;
};

// Each line is a key by itself, not part of a joint key: TcRoleBuff has two lines, so neither its
// BuffType nor its EffectProp may repeat. Gaps are allowed here, which a sequence would forbid:
// TcAllianceFlag goes from 5 to 7 and TcAllianceDonate from 5 to 1001.
inline const std::vector<Column> uniqueKeys{
    {"TcActivityType", "ActivityType"},
    {"TcActivityWelfareCfg", "Id"},
    {"TcAllianceDonate", "Id"},
    {"TcAllianceFlag", "FlagId"},
    {"TcAllianceSkill", "Id"},
    {"TcAllianceTaskLvCdt", "TaskLv"},
    {"TcAllianceText", "Id"},
    {"TcBanditCfg", "Id"},
    {"TcBehavior", "BehaviorId"},
    {"TcBuildingLevel", "Id"},
    {"TcBuildingPosition", "Position"},
    {"TcDisciple", "DiscipleType"},
    {"TcItemTask", "ItemId"},
    {"TcItemSpecial", "ItemEName"},
    {"TcItemType", "ItemType"},
    {"TcRoleBuff", "BuffType"},
    {"TcRoleBuff", "EffectProp"},
    {"TcVipRightName", "RightKey"},
    {"TcTitle", "Id"},
};

// A table can carry two runs at once: in TcTrainSection the Id runs through the table while
// SectionId starts again at 1 in each chapter. Where the run starts at 0, the value is one less
// than the row's number, so row 8 of TcBadaoUpgrade is Level 7.
inline const std::vector<Sequence> sequences{
    {{"TcAchievement", "Id"}},
    {{"TcAchievement", "Member"}, 1, "Type"},
    {{"TcAchievementType", "TypeId"}},
    {{"TcActivityAchieve", "Id"}},
    {{"TcAllianceAuth", "AuthLv"}},
    {{"TcAllianceDailyTask", "Id"}},
    {{"TcAllianceGoal", "Id"}},
    {{"TcAllianceLevel", "Level"}},
    {{"TcAllianceStage", "Stage"}},
    {{"TcAllianceTechLevel", "Level"}, 1, "TechId"},
    {{"TcAllnMystery", "Id"}},
    {{"TcBadaoUpgrade", "Level"}, 0},
    {{"TcBuilding", "BuildingType"}},
    {{"TcBuildingLevel", "BuildingLevel"}, 1, "BuildingType"},
    {{"TcDailyTask", "Id"}},
    {{"TcDailyTaskRow", "RowId"}},
    {{"TcDungeon", "Id"}},
    {{"TcHalo", "HaloId"}},
    {{"TcHomeTask", "Id"}},
    {{"TcItemAccelerate", "ItemId"}},
    {{"TcItemFightBuff", "ItemId"}},
    {{"TcItemNumeric", "ItemId"}},
    {{"TcItemResBuff", "ItemId"}},
    {{"TcItemSpecial", "ItemId"}},
    {{"TcReputationUpgrade", "Level"}},
    {{"TcResourceType", "Type"}},
    {{"TcRoleSkill", "SkillId"}},
    {{"TcRoleUpgrade", "Level"}},
    {{"TcSkill", "SkillId"}},
    {{"TcPersonalSkill", "Id"}},
    {{"TcTalentType", "TalentType"}},
    {{"TcTempSkill", "Id"}},
    {{"TcTitle", "OrderId"}},
    {{"TcResCollect", "ResType"}},
    {{"TcWorldMonsterType", "Type"}},
    {{"TcSpyCost", "Level"}},
    {{"TcTechLevel", "Level"}, 1, "TechId"},
    {{"TcTechnology", "TechId"}},
    {{"TcTianDaoUpgrade", "Level"}, 0},
    {{"TcVip", "VipLv"}, 0},
    {{"TcVipPoint", "VipLv"}, 0},
    {{"TcWudaoUpgrade", "Level"}, 0},
    {{"TcJobRank", "Rank"}, 0, "JobId"},
    {{"TcLongMenManorCfg", "Id"}},
    {{"TcLongMenManorCfg_Cross", "Id"}},
    {{"TcLostSkill", "Id"}},
    {{"TcLostSkillPieces", "PieceId"}},
    {{"TcPotency", "Id"}},
    {{"TcPotencyLevel", "Lv"}, 1, "PotencyId"},
    {{"TcSpiritBeastClass", "Id"}},
    {{"TcSpiritBeastLevel", "Level"}},
    {{"TcSpiritBeastRank", "Id"}},
    {{"TcTrainChapter", "Id"}},
    {{"TcTrainSection", "Id"}},
    {{"TcTrainSection", "SectionId"}, 1, "ChapterId"},
};

// Two tables that refer to each other must name the same set of ids, so an achievement type
// without an achievement breaks a rule just as an achievement without a type does. A line from a
// table's own id, such as TcTechnology to TcTechLevel, demands at least one level row for each
// technology. Since 0 stands for none, the TcBuilding rows with Position 0 need no plot.
inline const std::vector<Reference> references{
    {{"TcAchievement", "Type"}, {"TcAchievementType", "TypeId"}},
    {{"TcAchievementType", "TypeId"}, {"TcAchievement", "Type"}},
    {{"TcActivityAchieve", "ActivityType"}, {"TcActivityType", "ActivityType"}},
    {{"TcActivityBehaviorPoint", "BehaviorId"}, {"TcBehavior", "BehaviorId"}},
    {{"TcAllianceDailyTask", "TaskLv"}, {"TcAllianceTaskLvCdt", "TaskLv"}},
    {{"TcAllianceDailyTask", "TaskType"}, {"TcAllianceTaskType", "TypeId"}},
    {{"TcAllianceGoal", "Stage"}, {"TcAllianceStage", "Stage"}},
    {{"TcAllianceLevel", "GetDailyTaskLevel"}, {"TcAllianceTaskLvCdt", "TaskLv"}},
    {{"TcAllianceLevel", "UpgradeNeedStage"}, {"TcAllianceStage", "Stage"}},
    {{"TcAllianceTechLevel", "TechId"}, {"TcAllianceTech", "Id"}},
    {{"TcAllnMystery", "DiscipleType"}, {"TcDisciple", "DiscipleType"}},
    {{"TcBanditAppearCfg", "BanditList"}, {"TcBanditCfg", "Id"}},
    {{"TcBanditAppearCfg", "CarCondition"}, {"TcChargeDartCarCfg", "CarType"}},
    {{"TcBanditCfg", "DiscipleType"}, {"TcDisciple", "DiscipleType"}},
    {{"TcBuilding", "BuildingType"}, {"TcBuildingLevel", "BuildingType"}},
    {{"TcBuilding", "Position"}, {"TcBuildingPosition", "Position"}},
    {{"TcDailyTask", "RowId"}, {"TcDailyTaskRow", "RowId"}},
    {{"TcDisciple", "AtkRestrain"}, {"TcRestrain", "RestrainId"}},
    {{"TcDisciple", "AttackType"}, {"TcAtkWay", "AtkWayId"}},
    {{"TcDisciple", "DefRestrain"}, {"TcRestrain", "RestrainId"}},
    {{"TcDisciple", "HaloId"}, {"TcHalo", "HaloId"}},
    {{"TcDisciple", "Job"}, {"TcDiscipleJob", "JobType"}},
    {{"TcDisciple", "SkillId"}, {"TcSkill", "SkillId"}},
    {{"TcHomeTask", "Condition.FltV"}, {"TcBuilding", "BuildingType"}},
    {{"TcHomeTask", "PreTaskList"}, {"TcHomeTask", "Id"}},
    {{"TcItemChargeFlag", "CarType"}, {"TcChargeDartCarCfg", "CarType"}},
    {{"TcItemSpiritBeastPiece", "ItemId"}, {"TcSpiritBeast", "Id"}},
    {{"TcRoleSkill", "BuffType"}, {"TcRoleBuff", "BuffType"}},
    {{"TcRoleSkill", "PreSkillIdList"}, {"TcRoleSkill", "SkillId"}},
    {{"TcTechnology", "BuffType"}, {"TcRoleBuff", "BuffType"}},
    {{"TcTechnology", "PreTechIdList"}, {"TcTechnology", "TechId"}},
    {{"TcTechnology", "TechId"}, {"TcTechLevel", "TechId"}},
    {{"TcJobRank", "PotencyList"}, {"TcPotency", "Id"}},
    {{"TcJobRank", "Slots"}, {"TcLostSkill", "Id"}},
    {{"TcLostSkill", "Id"}, {"TcLostSkillPieces", "PieceId"}},
    {{"TcLostSkill", "StageId"}, {"TcTrainSection", "Id"}},
    {{"TcPotency", "Id"}, {"TcPotencyLevel", "PotencyId"}},
    {{"TcSpiritBeast", "InitialClass"}, {"TcSpiritBeastClass", "Id"}},
    {{"TcSpiritBeast", "InitialRank"}, {"TcSpiritBeastRank", "Id"}},
    {{"TcSpiritBeast", "QualityLevel"}, {"TcSpiritBeastQualityRatio", "QualityLevel"}},
    {{"TcTrainSection", "ChapterId"}, {"TcTrainChapter", "Id"}},
    {{"TcTrainSection", "DiscipleType"}, {"TcDisciple", "DiscipleType"}},
};

/// Columns that hold award triples at any depth, also as JSON text.
inline const std::vector<Column> awards{
    {"TcAchievement", "Awards"},
    {"TcActivityAchieve", "Award"},
    {"TcActivityWelfareCfg", "AwardList"},
    {"TcAllianceDailyTask", "RoleAwardList"},
    {"TcAllnMystery", "FightReward"},
    {"TcAllnMystery", "RewardList"},
    {"TcAllnMystery", "WinnerReward"},
    {"TcBanditCfg", "AwardList"},
    {"TcChargeDartCarCfg", "AwardList"},
    {"TcChargeDartCarCfg", "Comment"},
    {"TcChargeDartCarCfg", "SaveAwardList"},
    {"TcChargeDartCarCfg", "UnitsLootAwardList"},
    {"TcCityGate", "RepairCost"},
    {"TcDailyTask", "Award"},
    {"TcDailyTaskRow", "Award"},
    {"TcHomeTask", "Award"},
    {"TcItemBooze", "AwardList"},
    {"TcItemChip", "MixItem"},
    {"TcItemSpiritBeastPellet", "ComposeAward"},
    {"TcItemSpiritBeastPellet", "ResolveAward"},
    {"TcSpiritBeastRank", "NeedItem"},
    {"TcSpiritBeastRank", "NeedResItem"},
    {"TcTrainChapter", "StarAwardList"},
    {"TcTrainSection", "AwardList"},
};

// TcDisciple has two lines because one ImgId needs two files, while three skill tables share one
// pattern and so one set of files. The file type belongs to the pattern: two beast item tables use
// .jpg, the others .png.
inline const std::vector<Picture> pictures{
    {{"TcAllianceTech", "IconId"}, "icon/alliance_tech/icon_alliance_tech{}.png"},
    {{"TcDisciple", "ImgId"}, "disciple/p{}.png"},
    {{"TcDisciple", "ImgId"}, "icon/disciple/disciple{}.png"},
    {{"TcItemAccelerate", "AccelerateType"}, "icon/speed/icon_speed_{}.png"},
    {{"TcItemBooze", "ItemId"}, "icon/drink/bag_drink_{}.png"},
    {{"TcItemBox", "ItemId"}, "icon/box/icon_box_{}.png"},
    {{"TcItemFightBuff", "ItemId"}, "icon/fightbuff/icon_fightbuff_{}.png"},
    {{"TcItemNumeric", "ItemId"}, "icon/res_item/icon_resitem_{}.png"},
    {{"TcItemResBuff", "ItemId"}, "icon/resbuff/icon_resbuff_{}.png"},
    {{"TcItemSpecial", "ItemId"}, "icon/special/icon_special_{}.png"},
    {{"TcItemSpiritBeastExp", "ItemId"}, "icon/petexp/pet_exp_icon_{}.jpg"},
    {{"TcItemSpiritBeastPellet", "ItemId"}, "icon/petpellet/pet_pellet_icon_{}.jpg"},
    {{"TcItemTask", "ImgId"}, "icon/task_item/icon_task_item_{}.png"},
    {{"TcItemVipActive", "ItemId"}, "icon/vip_item/vip_item{}.png"},
    {{"TcAllianceSkill", "IconId"}, "icon/activateskill/activate_skill{}.png"},
    {{"TcPersonalSkill", "IconId"}, "icon/activateskill/activate_skill{}.png"},
    {{"TcTempSkill", "IconId"}, "icon/activateskill/activate_skill{}.png"},
    {{"TcResourceType", "Type"}, "icon/resource/{}.png"},
    {{"TcRoleSkill", "PictureId"}, "icon/roleBuff/role_buff{}.png"},
    {{"TcTechnology", "PictureId"}, "icon/roleBuff/role_buff{}.png"},
    {{"TcVipRightName", "RightKey"}, "icon/vipbuff/icon_vip_{}.png"},
};

}  // namespace tableRules
