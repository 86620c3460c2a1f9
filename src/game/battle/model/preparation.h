#pragma once

#include <functional>
#include <optional>

#include "core/enums/battle.h"
#include "core/enums/world.h"
#include "game/rules/formation.h"

struct TrainSectionRow;
struct WorldBoss;

/// The map point that a battle is prepared for.
struct BattleTarget {
    int x = 0;
    int y = 0;
    std::string id;
    enums::worldPointType type{};
    /// As it is shown, usually with "LV." and the level.
    std::string name;
    /// What is left in a mine.
    std::optional<std::int64_t> resNum;
    /// The mine is held by someone else.
    bool isEnemy = false;
    /// The allied city has no room for another garrison.
    bool reachMaxDefendArmy = false;
    /// Of the alliance that owns a watch tower.
    std::string shortName;
    /// Chooses the scripted answer in the prologue dungeon.
    int marchResponseId = 0;
    /// A world boss needs no other field.
    Row<WorldBoss> boss;
};
RECORD(BattleTarget, x, y, id, type, name, resNum, isEnemy, reachMaxDefendArmy, shortName, marchResponseId)

struct ChapterInfo {
    int ChapterId = 0;
};
RECORD(ChapterInfo, ChapterId)

/// The manor that a contest attack is aimed at.
struct HegemonyInfo {
    std::optional<std::string> targetName;
    std::optional<Formation> ownerFormation;
    std::optional<std::vector<int>> starRank;  ///< By troop class.
};
RECORD(HegemonyInfo, targetName, ownerFormation, starRank)

/// The line-up that the player has confirmed.
struct FormationRecord {
    /// The slots that hold guards, in order.
    Formation embattle;
    int isDefend = 0;
    BattleTarget positionData;
    /// Closes the dialog: call it once the request has succeeded.
    std::function<void()> closeSetArmy;
    Ref<const TrainSectionRow> trialInfo;
    ChapterInfo chapterInfo;
    /// The quick-attack switch of the contest's default line-up.
    std::optional<bool> newIfQuickAct;
};

struct BattlePreparation {
    std::optional<enums::battleType> battleType;
    BattleTarget positionData;
    /// Carries the line-up to the server.
    std::function<void(const FormationRecord&)> atkFunc;
    /// Called as the dialog starts to close.
    std::function<void()> closeListener;
    Ref<const TrainSectionRow> trialInfo;
    ChapterInfo chapterInfo;
    /// A saved contest line-up to start from.
    Formation formationTable;
    HegemonyInfo hegemonyInfo;
};
