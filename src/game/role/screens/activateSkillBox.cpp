#include "game/role/screens/activateSkillBox.h"

#include "base/fault.h"

void activateSkillBox::create() {
    notBuilt("activateSkillBox.create");
}
