/*
 * Builds a skill icon in layers, from the glow at the back to a grey copy of the picture that
 * serves as the cooldown cover. Later children lie on top, so the order in build() matters. The
 * glow depends on both the highlight and isInUse_, so either setter ends in showGlow().
 */
#include "game/common/activateSkillIcon.h"

#include "game/common/iconPictures.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"

namespace activateSkillMod {

void SkillIconObject::build(int iconId) {
    const auto picture = headMod::numberedPicture("assets/unpack/icon/activateskill/activate_skill{}.png", iconId);
    glow_ = sprNewMod::playSprite(this, "studying_effect_orange");
    glow_->setScale(1.35);
    display::newImage(this, "assets/unpack/icon/frame/box_round_bg.png");
    highlight_ = imageMod::create(this, "other", 1, "activate_skill_select");
    display::newImage(this, picture);
    cover_ = display::newImage(this, picture);
    cover_->effect = display::Effect::grayscale;
    cover_->setMask("assets/unpack/other/skill_cd_mask.png");
    setLight(false);
    setCDScale();
}

void SkillIconObject::setLight(bool isLit) {
    highlight_->isVisible = isLit;
    showGlow();
}

void SkillIconObject::setInUse(bool isInUse) {
    isInUse_ = isInUse;
    showGlow();
}

void SkillIconObject::setCDScale(std::optional<double> fraction) {
    constexpr double maskTravel = 140;
    cover_->isVisible = fraction.has_value();
    // The mask moves from 140 at a fraction of 0 to 0 at a fraction of 1: 0.25 gives 140 * 0.75 =
    // 105. Fractions outside that range are clamped.
    if (fraction) cover_->maskY = maskTravel * (1 - std::clamp(*fraction, 0.0, 1.0));
}

SkillIcon createActivateSkillIcon(const Group& parent, int iconId, Point position) {
    const auto icon = display::make<SkillIconObject>(parent, iconId);
    icon->setPosition(position);
    return icon;
}

}  // namespace activateSkillMod
