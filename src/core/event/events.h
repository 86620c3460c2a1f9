/*
 * Binds each event name to its payload type at compile time, so that a listener and a dispatch
 * using the same constant agree on what the untyped pointer between them points to. Each name must
 * also stand, letter for letter, in the list of eventManager.cpp: adding a listener under an
 * unlisted name throws, while dispatching one calls nobody. The payload is sure to live only as
 * long as the dispatch, so a listener copies what it needs later.
 */
#pragma once

#include <string>

#include "core/enums/task.h"
#include "core/event/eventManager.h"

/// The named events and their payloads.
namespace events {

using eventManager::Event;

// Shared by the disciple, research and building events, so the record alone does not tell a
// listener what happened at the position.
struct AtPosition {
    int position = 0;
};

// A default taskType is 0, which is no member of taskBusinessType, so the dispatcher has to set
// it.
struct TaskChange {
    enums::taskBusinessType taskType{};
    std::string id;
};

struct TitleGained {
    int titleId = 0;
};

struct ActivityChange {
    int typeId = 0;
};

// These hold records of their features, which define them.
struct TrialsBattle;
struct TrialsFightResult;
struct TrialsChapterAward;
struct BossFightStatus;
struct BossRoleRanks;
struct BossAllianceRanks;
struct BossLife;
struct BossAppearance;
struct BossKilled;
struct PetChange;
struct PetFormationChange;

inline constexpr Event<TaskChange> taskAchieve{"taskAchieve"};
inline constexpr Event<TaskChange> taskGetAward{"taskGetAward"};
inline constexpr Event<> achievementGetAward{"achievementGetAward"};
inline constexpr Event<> achievementAchieve{"achievementAchieve"};
inline constexpr Event<TitleGained> titleAchieve{"titleAchieve"};
inline constexpr Event<> titleNewToOld{"titleNewToOld"};

// dispatchEvent compiles without a payload here too; listeners then get position 0.
inline constexpr Event<AtPosition> discipleRecruiting{"discipleRecruiting"};
inline constexpr Event<AtPosition> discipleRecruited{"discipleRecruited"};
inline constexpr Event<AtPosition> discipleCure{"discipleCure"};
inline constexpr Event<AtPosition> techStudy{"techStudy"};
inline constexpr Event<AtPosition> buildingConstruction{"buildingConstruction"};
inline constexpr Event<AtPosition> buildingUpgrade{"buildingUpgrade"};
inline constexpr Event<AtPosition> buildingLvUp{"buildingLvUp"};
inline constexpr Event<AtPosition> buildingLvUpSpeed{"buildingLvUpSpeed"};
inline constexpr Event<AtPosition> buildingHarvest{"buildingHarvest"};
inline constexpr Event<AtPosition> buildingRemove{"buildingRemove"};

// Event holds just the name, so a record that is declared but not yet defined is enough here. Code
// that dispatches it or reads it needs the feature's definition.
inline constexpr Event<TrialsBattle> trialsCityBattle{"trialsCityBattle"};
inline constexpr Event<TrialsFightResult> trialsFightFinish{"trialsFightFinish"};
inline constexpr Event<TrialsChapterAward> trialsUpdateChapterAward{"trialsUpdateChapterAward"};
inline constexpr Event<> trialsUpdateReport{"trialsUpdateReport"};
inline constexpr Event<> trialsGetLostSkill{"trialsGetLostSkill"};
inline constexpr Event<ActivityChange> activityUpdateRedBall{"activityUpdateRedBall"};

inline constexpr Event<BossFightStatus> worldBossFightStatusChange{"worldBossFightStatusChange"};
inline constexpr Event<BossRoleRanks> worldBossRoleRankChange{"worldBossRoleRankChange"};
inline constexpr Event<BossAllianceRanks> worldBossAllnRankChange{"worldBossAllnRankChange"};
inline constexpr Event<> worldBossFormationChange{"worldBossFormationChange"};
// The spelling is part of the name: changed here alone, it would make addByName throw.
inline constexpr Event<BossLife> worldBossLifeUpate{"worldBossLifeUpate"};
inline constexpr Event<BossAppearance> worldBossAppear{"worldBossAppear"};
inline constexpr Event<BossKilled> worldBossBeKilled{"worldBossBeKilled"};
inline constexpr Event<> worldBossNewAcitvity{"worldBossNewAcitvity"};

// Carries no pet, so a listener has to read the pets anew from the runtime data.
inline constexpr Event<> petGetNew{"petGetNew"};
inline constexpr Event<> petDelete{"petDelete"};
inline constexpr Event<PetChange> petRankUp{"petRankUp"};
inline constexpr Event<PetChange> petClassUp{"petClassUp"};
inline constexpr Event<PetChange> petLevelUp{"petLevelUp"};
inline constexpr Event<> petItemUpdate{"petItemUpdate"};
inline constexpr Event<PetFormationChange> petUpdateFormation{"petUpdateFormation"};
inline constexpr Event<> petCall{"petCall"};

}  // namespace events
