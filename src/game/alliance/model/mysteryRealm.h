#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/time.h"
#include "game/alliance/model/actions.h"
#include "game/rules/formation.h"

/// What the mystery realm's screens do beyond the store: the attack on a guardian, the battle records, the clock.
namespace mysteryRealm {

/// The seconds until the next attack recovers; negative once it is due.
std::int64_t secondsToRecovery();
/// One attack back when it is due; says whether one came back.
bool recoverIfDue();

/// Sends the attack; on success credits the experience and awards, wears the guardians down, counts the attack and,
/// on a win, marks the chapter cleared and fetches the next. `refreshed` runs once the store holds the outcome.
void attack(int chapterId, const Formation& embattle, std::function<void(const MysteryAttackReply&)> replied,
            std::function<void()> refreshed);

/// How long the sections take to slide `distance` points home: half a screen in 200 ms, to the fraction of a
/// millisecond.
Millis slideTime(double distance);

struct RecordRow {
    std::string name;
    std::string time;
    std::string attack;
    std::string enemyName;
    int enemyLevel = 0;
};
/// "06/10  08:05" of "2016-06-10 08:05:09".
std::string recordTime(const std::string& logTime);
RecordRow recordRow(const MysteryRecord& record);
/// A page of records from 1. `onRefusal` runs after a refused page has been shown.
void askRecords(int page, std::function<void(const std::vector<RecordRow>&)> then, std::function<void()> onRefusal);

}  // namespace mysteryRealm
