#pragma once

#include <functional>
#include <optional>

#include "core/enums/battle.h"
#include "game/rules/formation.h"
#include "game/rules/mapPoint.h"

struct TrainSectionRow;
struct WorldBoss;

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
    MapPoint positionData;
    /// Closes the dialog: call it once the request has succeeded.
    std::function<void()> closeSetArmy;
    Ref<const TrainSectionRow> trialInfo;
    ChapterInfo chapterInfo;
    /// The quick-attack switch of the contest's default line-up.
    std::optional<bool> newIfQuickAct;
    Row<WorldBoss> boss;
};

struct BattlePreparation {
    std::optional<enums::battleType> battleType;
    /// The target on the map. Its `name` is shown as it stands, so callers add "LV." and the level.
    MapPoint positionData;
    /// The target of a march to a world boss.
    Row<WorldBoss> boss;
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
