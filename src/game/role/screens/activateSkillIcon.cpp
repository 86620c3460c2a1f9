/*
 * Stacks the skill's numbered picture over the round frame in one group, so callers can move or
 * scale both together.
 */
#include "game/role/screens/activateSkillIcon.h"

#include "game/common/iconPictures.h"

Group activateSkillMod::createActivateSkillIcon(const Group& parent, int iconId) {
    const Group icon = display::newGroup(parent);
    display::newImage(icon, "assets/unpack/icon/frame/box_round_bg.png");
    display::newImage(icon, headMod::numberedPicture("assets/unpack/icon/activateskill/activate_skill{}.png", iconId));
    return icon;
}
