/*
 * Fills a popup with one active skill's icon, name, description and current state. update() stores
 * the skill and redraws; redraw() throws the old content away and picks one of three endings: an
 * alliance notice, a countdown, or the needs with a button. The countdown looks at the skill once
 * a second and goes back through redraw() when its state changes. build() must run before
 * update(), because everything is drawn inside the frame it creates.
 */
#include "game/role/screens/skillDetailBox.h"

#include <fmt/format.h>

#include "core/runtime/serverClock.h"
#include "game/common/activateSkillIcon.h"
#include "game/common/dialogParts.h"
#include "game/role/model/skillUse.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/numberText.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"

namespace activateSkillBox {
namespace {

using namespace activateSkillMod;
using namespace dialogParts;
using runtime::data::TbAllianceMember;

constexpr double textX = 226;
constexpr double stateY = 540;
constexpr double buttonY = 620;
constexpr auto useText = "使   用";

bool isInAlliance() {
    return !TbAllianceMember.AllianceId.empty();
}

std::string statusMessage(const std::string& effect) {
    if (effect == skillEffect::improveBuild) return "技能已生效，可以使用第三个建造队列。";
    if (effect == skillEffect::nearbyMove) return "技能已生效，可前往江湖搬迁主城5里。";
    return {};
}

}  // namespace

void SkillBox::build() {
    frame_ = gameUiMod::createPopupBoxBg(
        {.parent = this, .y = 480, .height = 420, .titleText = "技能", .isNeedMask = false, .closeListener = [this] {
             onClosed();
         }});
}

void SkillBox::update(const Row<ActiveSkill>& skill, const ActiveSkillRow& row) {
    skill_ = skill;
    row_ = row;
    redraw();
}

void SkillBox::redraw() {
    display::remove(content_);
    content_ = display::newGroup(frame_);
    createActivateSkillIcon(content_, row_.IconId, {132, 392});
    addLabel(content_, {textX, 336}, row_.Name, 28, headingColor);
    if (skill_->isTemporary()) {
        lineUp({addLabel(content_, {}, "可用次数 :", 21), addLabel(content_, {}, skill_->UseTime, 23, enoughColor)},
               {578, 338}, 1);
    }
    uiMod::plainText({.parent = content_,
                      .x = textX,
                      .y = 370,
                      .str = row_.Desc,
                      .size = 22,
                      .color = bodyColor,
                      .anchor = Anchor::topLeft,
                      .width = 356});
    addDivider(content_, {HALF_W, 494});

    // The alliance check comes first, so a lord outside an alliance sees neither a countdown nor a
    // button for such a skill.
    if (checkSkillNeedAlliance(*skill_) && !isInAlliance()) {
        addCaption(content_, {HALF_W, 585}, "需加入联盟才可使用", 26, shortColor);
    } else if (skill_->endTime().empty()) {
        drawOffer();
    } else {
        drawCountdown();
    }
}

void SkillBox::drawCountdown() {
    const bool isActive = skill_->isActive();
    // An active skill has no button, so its line sits lower at 585; on cooldown the line moves up
    // to 540 to leave room for the grey button at 620.
    const Text line =
        addCaption(content_, {HALF_W, isActive ? 585 : stateY}, "", 26, isActive ? enoughColor : shortColor);
    if (!isActive) addButton(useText);
    const auto showTime = [this, line, isActive] {
        line->setText((isActive ? "激活中:" : "冷却中:") +
                      logicMod::transSecond(serverClock::secondsUntil(skill_->endTime())));
    };
    showTime();
    timer::every(content_, 1s, [this, showTime, isActive] {
        if (!getSkillInfo(skill_->TalentType, skill_->TalentId)) return frame_->removeGroup();
        // The label and button were chosen for the isActive captured at drawing time, so a flip
        // from active to cooldown, or an end time that has become empty, needs a whole redraw and
        // not just a new text.
        if (skill_->endTime().empty() || skill_->isActive() != isActive) return redraw();
        showTime();
    });
}

void SkillBox::drawOffer() {
    const auto type = skill_->TalentType;
    const int id = skill_->TalentId;
    // What the skill needs is shown whichever button follows.
    const bool hasDonated = addNeed(184, "contribution", "需求:", donationNeed(row_));
    // Both needs are evaluated into variables before they are combined; a direct && would skip the
    // second call, and so its line, whenever the first need is unmet.
    const bool canPay = addNeed(456, "drafts_player", "花费:", useCost(row_));
    // A temporary skill already in effect offers the way to its map instead of another use,
    // whether or not the needs are met.
    if (skill_->isTemporary() && checkSkillStatusActivate(type, id)) {
        addCaption(content_, {HALF_W, stateY}, statusMessage(row_.EffectProp), 24, enoughColor);
        return addButton("前   往", [this] {
            gotoStatusScene(row_.EffectProp);
            onDone();
        });
    }
    if (!hasDonated || !canPay) return addButton(useText);
    addButton(useText, [this, type, id] { useActivateSkill(type, id, owned(this, [this] { onDone(); })); });
}

// A missing need counts as met and draws nothing. Outside an alliance the answer is still computed
// but the line is left out. The figures read needed/held, so a need of 50 with 20 in hand shows
// 50/20 in shortColor.
bool SkillBox::addNeed(double x, const char* icon, const char* label, const std::optional<Price>& needed) {
    if (!needed) return true;
    const bool isEnough = logicMod::canPay(*needed);
    if (isInAlliance()) {
        lineUp({imageMod::create(content_, "icon", 1, icon), addLabel(content_, {}, label, 22),
                addLabel(content_, {}, fmt::format("{}/{}", needed->amount, logicMod::heldOf(*needed)), 22,
                         isEnough ? enoughColor : shortColor)},
               {x, stateY}, 0.5);
    }
    return isEnough;
}

void SkillBox::addButton(const std::string& text, std::function<void()> action) {
    myWidget::textButton({.parent = content_,
                          .x = HALF_W,
                          .y = buttonY,
                          .text = text,
                          .isInk = myWidget::Backing::ink,
                          .isGray = !action,
                          .onRelease = [this, action] { timer::after(this, 1ms, action); }});
}

}  // namespace activateSkillBox
