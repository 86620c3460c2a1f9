#pragma once

#include <functional>

#include "game/role/model/activateSkillMod.h"
#include "ui/widgets/popups.h"

namespace activateSkillBox {

/// The details of the skill chosen in the strip, with the button that its state allows.
class SkillBox : public display::GroupObject {
public:
    /// The box was closed, by its button or because its skill has gone.
    display::Callback<void()> onClosed{this};
    /// The skill was used, or the player follows it to its map.
    display::Callback<void()> onDone{this};

    void build();
    void update(const Row<ActiveSkill>& skill, const ActiveSkillRow& row);

private:
    void redraw();
    void drawCountdown();
    void drawOffer();
    /// Answers whether the lord has enough.
    bool addNeed(double x, const char* icon, const char* label, const std::optional<Price>& needed);
    /// Without an action it is grey.
    void addButton(const std::string& text, std::function<void()> action = {});

    PopupBox frame_;
    Group content_;
    Row<ActiveSkill> skill_;
    ActiveSkillRow row_;
};

}  // namespace activateSkillBox
