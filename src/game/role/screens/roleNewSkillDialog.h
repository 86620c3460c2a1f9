#pragma once

#include "platform/display.h"

namespace roleNewSkillDialog {

/// The tab of the three talent trees.
Group new_view(const Group& parent);

}  // namespace roleNewSkillDialog
