#pragma once

#include <optional>

#include "platform/display.h"

namespace activateSkillMod {

/// A skill's picture in its round frame, about the origin.
class SkillIconObject : public display::GroupObject {
public:
    void build(int iconId);

    /// The highlight of the selected skill, which takes the glow's place.
    void setLight(bool isLit);
    void setInUse(bool isInUse);
    /// Greys that share of the picture, from the bottom; nothing takes the cover off.
    void setCDScale(std::optional<double> fraction = {});
    void removeLightEffect() { glow_->removeSelf(); }

private:
    void showGlow() { glow_->isVisible = isInUse_ && !highlight_->isVisible; }

    Object glow_;
    Image highlight_;
    Image cover_;
    bool isInUse_ = false;
};

using SkillIcon = Shared<SkillIconObject>;

SkillIcon createActivateSkillIcon(const Group& parent, int iconId, Point position = {});

}  // namespace activateSkillMod
