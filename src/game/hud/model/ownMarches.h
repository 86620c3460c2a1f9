#pragma once

#include <functional>

#include "game/hud/model/completionCheck.h"
#include "game/rules/marchRecords.h"
#include "game/world/model/marchRtUtils.h"
#include "platform/geometry.h"

/// The player's armies on the move. The server does not push what becomes of them: it is asked when their time is up.
namespace ownMarches {

/// False for an army that stays where it is until it is recalled.
bool isTimed(enums::fightStatus status);
bool isHomeward(enums::fightStatus status);

struct Progress {
    std::int64_t remaining = 0;
    std::int64_t total = 0;

    /// From 0 to 1.
    double share() const;
};

Progress progressOf(const FightRecord& march);
/// The tile, with fractions, that the army has reached.
Point placeOf(const FightRecord& march);

/// Asks about the first march whose time is up and that has questions left, unless a question is out.
void settleNext(CompletionCheck& check);

/// Sends a gathering or guarding army home. `onRecalled` runs after the record has changed.
using rtUtils::fightRecord::recall;
/// The same, and forgets the hostile marches on its tile and frees the mine that it held.
void withdraw(const Row<FightRecord>& march);
/// Whether a recall token can turn a march of that status round.
bool canCallBack(enums::fightStatus status);
/// Does so. `onCalledBack` runs after the record has changed, and takes the token out of the bag.
void callBack(const Row<FightRecord>& march, std::function<void()> onCalledBack);
/// Makes the record a march home that starts now.
using rtUtils::fightRecord::turnHome;

}  // namespace ownMarches
