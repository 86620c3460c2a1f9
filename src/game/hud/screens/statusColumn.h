#pragma once

#include "game/hud/model/completionCheck.h"
#include "game/hud/model/timedJobs.h"
#include "platform/sprite.h"
#include "platform/text.h"

namespace hud {

/// The column at the lower right: the active skills, the alert of incoming marches, the allied garrisons and the
/// burning city. Seen or not, it settles the skills and the incoming marches when their time is up.
class StatusColumn : public display::GroupObject {
public:
    void build();
    void updateElement();
    void showSkills(bool isShown) { skillItem_->isVisible = isShown; }

private:
    Group addItem();
    void addAlert();
    void addFireTimer();
    void updateAlert();
    void updateFireTimer();
    void stack();

    Group skillItem_;
    timedJobs::Poller pollSkills_ = timedJobs::newSkillQueue();
    Group enemyComeItem_;
    Sprite alarm_;
    Image reinforcementIcon_;
    CompletionCheck incomingCheck_;
    Group defendInfoItem_;
    Group fireTimeItem_;
    Text fireCountdown_;
};

}  // namespace hud
