#pragma once

#include "platform/scene.h"

/// The lost-skill hall; the trials overlay's own door is in the trials model.
namespace trialsScenes {

struct UniqueSkillParams {
    int showTabId = 1;
};
RECORD(UniqueSkillParams, showTabId)

inline constexpr scenes::Door<UniqueSkillParams> uniqueSkill{"scene.uniqueSkill.uniqueSkillScene"};

}  // namespace trialsScenes
