#pragma once

#include "game/common/roleParts.h"
#include "game/role/model/stamina.h"

namespace roleDetailDialog {

/// Who the lord is, with leadership, experience and stamina. Its coordinates are the screen's.
class RoleCard : public display::GroupObject {
public:
    void build();

    void updateLeadership();
    void updateNickName();
    void updateRoleImage();
    void updateRoleHead();

private:
    void addServerLine();
    void addIconLink(Point left, const char* icon, const std::string& text, std::function<void()> open);
    void addPortrait();
    void drawHead(int masterId);
    void addExperience();
    void addStamina();
    /// Answers whether a point is still to come.
    bool refreshStamina();
    void offerStamina();

    Group background_;
    Group head_;
    StrokeText name_;
    StrokeText level_;
    StrokeText leadership_;
    Shared<roleParts::Gauge> stamina_;
    stamina::Regeneration regeneration_;
};

}  // namespace roleDetailDialog
