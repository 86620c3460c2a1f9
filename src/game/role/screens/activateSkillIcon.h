#pragma once

#include "platform/display.h"

namespace activateSkillMod {

/// The skill's picture in its round frame, about the origin.
Group createActivateSkillIcon(const Group& parent, int iconId);

}  // namespace activateSkillMod
