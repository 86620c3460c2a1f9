#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

struct TrainChapterRow {
    int Id = 0;
    std::string Name;
    std::vector<int> StarCondition;  ///< The stars that each award takes, ascending.
    std::vector<std::vector<AwardTriple>> StarAwardList;
};
RECORD(TrainChapterRow, Id, Name, StarCondition, StarAwardList)

struct TrainSectionRow {
    int Id = 0;  ///< Unique over all chapters.
    int ChapterId = 0;
    int SectionId = 0;
    std::string TrainName;
    int ImageId = 0;
    std::vector<int> DiscipleType;  ///< The enemy, by slot.
    std::vector<std::int64_t> DiscipleNum;
    std::vector<int> Rank;  ///< The enemy's star rank, by troop class.
    std::int64_t FightPowerRecommend = 0;
    std::vector<std::vector<AwardTriple>> AwardList;  ///< Groups of possible drops.
};
RECORD(TrainSectionRow, Id, ChapterId, SectionId, TrainName, ImageId, DiscipleType, DiscipleNum, Rank,
       FightPowerRecommend, AwardList)

namespace getSetting {
extern DesignTable<TrainChapterRow> TcTrainChapter;
extern DesignTable<TrainSectionRow> TcTrainSection;
}  // namespace getSetting
