#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/allianceTechTables.h"

/// The rights of a rank, from the leader (1) to the plain member (5).
struct AllianceAuthRow {
    int AuthLv = 0;
    std::map<std::string, int> rights;  ///< Every other column.

    bool holds(const std::string& right) const;
};
void fromValue(const Value& value, AllianceAuthRow& row);

struct AllianceLevelRow {
    int Level = 0;
    int MemberNum = 0;
    int GetDailyTaskLevel = 0;  ///< The highest level of the alliance's daily tasks.
    int UpgradeNeedStage = 0;   ///< The stage that the next level asks for.
};
RECORD(AllianceLevelRow, Level, MemberNum, GetDailyTaskLevel, UpgradeNeedStage)

struct AllianceStageRow {
    int Stage = 0;
    std::string Name = "中立盟";
    int UpgradeNeedLevel = 0;  ///< The level that the next stage asks for.
};
RECORD(AllianceStageRow, Stage, Name, UpgradeNeedLevel)

/// Row n is goal n.
struct AllianceGoalRow {
    int Id = 0;
    int Stage = 0;
    std::string Desc;
};
RECORD(AllianceGoalRow, Id, Stage, Desc)

/// What a donation asks and gives after `DonateTime` earlier ones of the day.
struct AllianceDonateRow {
    int Id = 0;
    int DonateTime = 0;
    std::int64_t Iron = 8000;
    std::int64_t Wood = 8000;
    std::int64_t Food = 8000;
    std::int64_t Silver = 8000;  ///< Mithril.
    int GameGold = 5;
    int TechExp = 1;
    int GameGoldDonateRatio = 2;
    int PersonalDonate = 0;
    int PersonalBill = 0;
};
RECORD(AllianceDonateRow, Id, DonateTime, Iron, Wood, Food, Silver, GameGold, TechExp, GameGoldDonateRatio,
       PersonalDonate, PersonalBill)

struct AllianceFlagRow {
    int FlagId = 0;
    int FlagPrice = 500;
};
RECORD(AllianceFlagRow, FlagId, FlagPrice)

/// A membership event.
struct AllianceTextRow {
    int Id = 0;
    /// The popup for the player acted upon; may hold {short_name}, {name}, {nickname} and {auth_name}.
    std::optional<std::string> ObjectNotice;
};
RECORD(AllianceTextRow, Id, ObjectNotice)

/// A chapter of the mystery realm.
struct MysteryChapterRow {
    int Id = 0;
    int Section = 0;
    std::string Name;
    int Level = 0;
    int Boss = 0;
    int ImgId = 0;
    std::int64_t InitArmyNum = 0;
    int DonateLimit = 0;  ///< The contribution that opens the chapter's chest.
    /// The guardians' star rank by troop class, from class 1.
    std::vector<int> Rank;
};
RECORD(MysteryChapterRow, Id, Section, Name, Level, Boss, ImgId, InitArmyNum, DonateLimit, Rank)

namespace getSetting {
extern DesignTable<AllianceAuthRow> TcAllianceAuth;
extern DesignTable<AllianceDonateRow> TcAllianceDonate;
extern DesignTable<AllianceFlagRow> TcAllianceFlag;
extern DesignTable<AllianceGoalRow> TcAllianceGoal;
extern DesignTable<AllianceLevelRow> TcAllianceLevel;
extern DesignTable<AllianceStageRow> TcAllianceStage;
extern DesignTable<AllianceTextRow> TcAllianceText;
extern DesignTable<MysteryChapterRow> TcAllnMystery;
}  // namespace getSetting
