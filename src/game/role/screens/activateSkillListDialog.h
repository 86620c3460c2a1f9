#pragma once

#include "platform/display.h"

namespace activateSkillListDialog {

/// The tab of the lord's standing skills, owned or not.
Group create(const Group& parent);

}  // namespace activateSkillListDialog
