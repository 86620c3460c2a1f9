#pragma once

namespace activateSkillBox {

/// Shows the lord's active skills above everything.
void create();

}  // namespace activateSkillBox
