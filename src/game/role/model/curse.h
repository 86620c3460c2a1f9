#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/formation.h"
#include "game/rules/tableTypes.h"

/// A lord who has plundered the city within the last day.
struct Raider {
    std::string AttackerRid;
    std::string NickName;
    int MasterId = 1;
    int X = 0;
    int Y = 0;
    int AttackCount = 0;
    std::string AttackTime;

    /// In which the raider can still be cursed; below 0 once they are over.
    std::int64_t secondsLeft() const;
};
RECORD(Raider, AttackerRid, NickName, MasterId, X, Y, AttackCount, AttackTime)

enum class CurseOutcome { failed = 0, success = 1, strong = 2 };

struct CurseReply : Reply {
    std::string CoolingEndTime;
    std::optional<ReportEntry> BattleShortReport;
    CurseOutcome CurseEffect = CurseOutcome::failed;
    TroopMap HurtStat;  ///< With `Resource`, what the target has lost.
    ResVector Resource{};
};
RECORD(CurseReply, CoolingEndTime, BattleShortReport, CurseEffect, HurtStat, Resource)

namespace activateSkillMod {

void requestRaiders(std::function<void(const std::vector<Raider>&)> callback);

/// Curses a raider, or says why that cannot be done.
void useCurseSkill(const std::string& targetRid, std::function<void(const CurseReply&)> callback = {});

}  // namespace activateSkillMod
