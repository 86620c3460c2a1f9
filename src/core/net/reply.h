#pragma once

#include <string>

#include "base/record.h"

/// The status codes that mean the same for every action.
namespace replyStatus {
inline constexpr int SUCCESS = 0;
inline constexpr int NORMAL_ERROR = 999;  ///< Dropped without a word.
inline constexpr int PARAMS_ERROR = 10000;
inline constexpr int UNKNOWN_ERROR = 10001;  ///< Also stands for a reply that has no status.
inline constexpr int SESSION_OVERDUE = 10002;
}  // namespace replyStatus

/// What every reply has. An action's own fields go into a derived struct:
///
///     struct UpgradeReply : Reply { std::string UpgradeEndTime; };
///     RECORD(UpgradeReply, UpgradeEndTime)
struct Reply {
    int Stat = replyStatus::SUCCESS;
    std::string Info;  ///< Why it was refused, in words for the player.

    bool ok() const { return Stat == replyStatus::SUCCESS; }
};
RECORD(Reply, Stat, Info)

Reply readStatus(const Value& reply);

template <class R>
R readReply(const Value& value) {
    R reply = record::read<R>(value);
    static_cast<Reply&>(reply) = readStatus(value);
    return reply;
}
