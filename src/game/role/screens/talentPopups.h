#pragma once

#include <functional>

#include "game/role/model/talentTables.h"
#include "platform/display.h"

namespace roleNewSkillDialog {

/// The talent's round icon about the origin, and under it a plate with a level out of `maxLevel` and the name.
Group addTalentFace(const Group& parent, Point center, const RoleSkillRow& talent, int level, int maxLevel, int color);
/// The same with the lord's own level.
Group addTalentFace(const Group& parent, Point center, const RoleSkillRow& talent);

/// What a locked talent gives, and what unlocks it.
void showLockedPopup(const Group& tab, const RoleSkillRow& talent);

struct LearnPopupOptions {
    Group tab;
    RoleSkillRow talent;
    /// After each level.
    std::function<void()> onLearned;
    /// When the popup closes after at least one.
    std::function<void()> onFinished;
};

void showLearnPopup(const LearnPopupOptions& options);

}  // namespace roleNewSkillDialog
