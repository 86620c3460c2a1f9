#pragma once

#include <functional>
#include <optional>

#include "core/enums/goods.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/techRecords.h"

/// The timed jobs that a building shows a bar for.
namespace buildingJobs {

/// A job that the alliance may be asked to help with.
struct Help {
    int position = 0;
    AllianceHelpType type{};
    /// The `IsAskHelp` of the job's record.
    std::function<int&()> isAskHelp;

    bool canAsk() const;
    void ask() const;
};

struct Job {
    /// Before the speed buffs, so a buffed job starts partly done.
    std::int64_t totalTime = 0;
    std::int64_t endTime = 0;
    /// A frame of the "button" sheet.
    std::string buttonName;
    std::optional<Help> help;
    /// Recruits wait to be collected; every other job just ends.
    Row<RecruitBatch> recruits;
    int troopClass = 0;

    /// Negative once the job is overdue.
    std::int64_t secondsLeft() const;
};

Job upgrade(const Row<Building>& building, int fromLevel);
Job tech(const Row<Tech>& study);
Job disciple(const Row<RecruitBatch>& batch);
Job discipleCure();
Job item(enums::goodsType type, int itemId, std::int64_t number, const std::string& endTime);

}  // namespace buildingJobs
