#pragma once

namespace enums {

enum class taskStatus {
    DOING = 0,
    COMPLETE = 1,  ///< Achieved; the award waits.
    DONE = 2,      ///< The award has been taken.
    FAILED = 3,
    CANDO = 4,
    UNDO = 5,
    UNLOCK = 6,
    UNSHOW = 7,
};

/// Kinds of task condition.
enum class taskType { DATA = 1, BEHABIOR = 2, DONATE = 3, DYNAMIC = 4, DUNGEON = 5 };

/// Task families.
enum class taskBusinessType { HOME = 1, DAILY = 3, JIANGHU = 4, ALLIANCE = 5 };

}  // namespace enums
