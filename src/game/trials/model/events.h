/*
 * Declares the trials' event constants, each typed by the payload it carries, if any.
 */
#pragma once

#include "core/event/eventManager.h"
#include "game/trials/model/trialsRecords.h"

/// What the trials tell open screens.
namespace events {

using eventManager::Event;

// A declaration is enough to name the payload type here; code that reads its fields needs the full
// definition.
struct TrialsChapterAward;

inline constexpr Event<TrialsBattle> trialsCityBattle{"trialsCityBattle"};
inline constexpr Event<TrialsFightResult> trialsFightFinish{"trialsFightFinish"};
inline constexpr Event<TrialsChapterAward> trialsUpdateChapterAward{"trialsUpdateChapterAward"};
inline constexpr Event<> trialsUpdateReport{"trialsUpdateReport"};
inline constexpr Event<> trialsGetLostSkill{"trialsGetLostSkill"};

}  // namespace events
