// The challenges that attacks and sweeps spend.
#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/rules/rounding.h"
#include "game/shop/model/goodsAwards.h"
#include "game/trials/model/trialsMod.h"

namespace trialsMod {
namespace {

using runtime::data::Role;

constexpr int defaultCap = 10;
constexpr int defaultStepSeconds = 60;

}  // namespace

int getMaxAtkNum() {
    return getSettingMod::getEnvCfg("MaxTrainChallengeTimes", defaultCap);
}

// Adds the whole steps since LastUseTrainTime and moves that time on by just those, so that a part
// of a step is not lost. With a step of 60 and a start at 1000, the time 1120 gives 119 / 60 = 1
// step, and 1121 gives 2 and a new start at 1120.
void checkTrialsAtk() {
    if (Role.CurrentTrain >= getMaxAtkNum()) return;
    // A setting of 0 or less would otherwise divide by zero or count backwards.
    const int step = std::max(1, getSettingMod::getEnvCfg("TrainChallengeAddTime", defaultStepSeconds));
    const auto start = common::dateToSec(Role.LastUseTrainTime);
    // A step counts from the second after its end.
    const auto steps = (serverClock::now() - start - 1) / step;
    if (steps <= 0) return;
    Role.CurrentTrain = std::min(getMaxAtkNum(), logicMod::toInt(Role.CurrentTrain + steps));
    Role.LastUseTrainTime = common::secToDate(start + steps * step);
}

int getTrialsAtkNum(bool settleFirst) {
    if (settleFirst) checkTrialsAtk();
    return Role.CurrentTrain;
}

// Leaving the cap starts the recovery clock; below it the clock is already running, and above it
// nothing recovers. The count stops at 0.
void useTrialsAtkNum() {
    if (Role.CurrentTrain == getMaxAtkNum()) Role.LastUseTrainTime = serverClock::nowText();
    Role.CurrentTrain = std::max(1, Role.CurrentTrain) - 1;
}

// Settles first, because a count lifted to the cap would stop checkTrialsAtk from crediting the
// steps already due.
void addTrialsAtkNum(int number) {
    Role.CurrentTrain = logicMod::toInt(std::int64_t{getTrialsAtkNum(true)} + number);
}

int getTodayBuyAtkNumCount() {
    const auto lastDay = common::dateToNumber(Role.LastBuyTrainTime, common::DateUnit::day);
    const auto today = common::dateToNumber(serverClock::nowText(), common::DateUnit::day);
    return common::dateToSec(Role.LastBuyTrainTime) != 0 && lastDay < today ? 0 : Role.BuyTrainCount;
}

}  // namespace trialsMod

namespace {

// An award of challenges adds them to those that the trials have.
const hookWiring::Answer answer{[] { goodsMod::creditTrialsAttacks = trialsMod::addTrialsAtkNum; }};

}  // namespace
