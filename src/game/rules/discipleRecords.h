#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/wireId.h"

/// The player's guards of one troop type.
struct Disciple {
    int DiscipleType = 0;
    std::int64_t Count = 0;        ///< Healthy and at home.
    std::int64_t RepairCount = 0;  ///< Wounded.
    std::int64_t Total = 0;        ///< Healthy, at home or on the march.
};
RECORD(Disciple, DiscipleType, Count, RepairCount, Total)

struct RecruitBatch {
    WireId Id;
    int DiscipleType = 0;
    std::int64_t ProduceNum = 0;
    std::string EndTime;
    int BuildingPos = 0;
};
RECORD(RecruitBatch, Id, DiscipleType, ProduceNum, EndTime, BuildingPos)

/// The hospital's one cure.
struct CureQueue {
    WireId Id;
    std::vector<int> CureTypeList;
    std::vector<std::int64_t> CureNumList;  ///< Parallel to `CureTypeList`.
    std::string EndTime;
    int IsAskHelp = 0;

    bool isRunning() const { return !EndTime.empty(); }
};
RECORD(CureQueue, Id, CureTypeList, CureNumList, EndTime, IsAskHelp)

namespace runtime::data {
extern Rows<Disciple> TbDisciple;
extern std::map<int, Rows<RecruitBatch>> TbDiscipleProduceQueue;  ///< By building position.
extern CureQueue TbDiscipleCureQueue;
}  // namespace runtime::data
