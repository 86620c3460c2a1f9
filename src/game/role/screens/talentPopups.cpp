/*
 * Draws a talent's face and the two popups that explain it: one for a talent still locked, one for
 * learning it level by level. Both take their numbers from the talent's row and from the lord's
 * level, which is looked up at each drawing and not stored. In the learning popup a successful
 * learn() sets hasLearned_, redraws and reports through onLearned_; closing then calls onFinished
 * only if that mark is set.
 */
#include "game/role/screens/talentPopups.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "game/common/iconPictures.h"
#include "game/common/treeDrawing.h"
#include "game/role/model/talents.h"
#include "game/rules/rounding.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace roleNewSkillDialog {
namespace {

using namespace dialogParts;
using namespace roleSkillMod;

Group addIcon(const Group& parent, Point center, const RoleSkillRow& talent) {
    const Group icon = createSkillTechIcon(
        parent, headMod::numberedPicture("assets/unpack/icon/roleBuff/role_buff{}.png", talent.PictureId));
    icon->setPosition(center);
    return icon;
}

void addWrapped(const Group& parent, Point center, const std::string& text) {
    uiMod::plainText({.parent = parent,
                      .x = center.x,
                      .y = center.y,
                      .str = text,
                      .size = 24,
                      .color = bodyColor,
                      .width = 500,
                      .align = Align::center});
}

// Lays the faces out from left to right, with 且 between talents of one group and 或 between groups,
// so a single complete group is enough. For groups {A, B} and {C} the faces stand at 70, 250 and
// 430 with the words at 160 and 340, and x ends at 500, exactly the strip's width; anything longer
// has to be scrolled.
void addRequirements(const Group& parent, double y, const std::vector<RequirementGroup>& groups) {
    constexpr double entryWidth = 140;
    constexpr double wordWidth = 40;
    const auto strip = widget::newScrollView(
        {.parent = parent, .x = HALF_W, .y = y, .width = 500, .height = 180, .verticalScrollDisabled = true});
    double x = 0;
    for (const auto& group : groups) {
        for (std::size_t index = 0; index < group.ids.size(); ++index) {
            const auto talent = getSingleSkillCfg(group.ids[index]);
            // An id without a row takes no room, since x moves only for talents that are drawn.
            if (!talent) continue;
            if (x > 0) {
                addCaption(strip->content(), {x + wordWidth / 2, 66}, index == 0 ? "或" : "且", 26, shortColor);
                x += wordWidth;
            }
            // levels pairs with ids by position, and the position passed to nth starts at 1.
            // Giving the level twice below makes the plate read, say, 3/3.
            const int level = nth(group.levels, index + 1);
            const int color = getSkillLevel(talent->SkillId) >= level ? 6 : 13;
            addTalentFace(strip->content(), {x + entryWidth / 2, 68}, *talent, level, level, color);
            x += entryWidth;
        }
    }
    strip->setScrollWidth(x);
}

class LearnPopup : public display::GroupObject {
public:
    void build(const LearnPopupOptions& options) {
        talent_ = options.talent;
        onLearned_ = options.onLearned;
        // onFinished is copied because options is only a reference to the caller's struct, while
        // hasLearned_ is read through this at closing time, when it has its final value.
        const auto finish = [this, onFinished = options.onFinished] {
            if (hasLearned_) onFinished();
        };
        const auto box = gameUiMod::createPopupBoxBg({.parent = this,
                                                      .height = 500,
                                                      .titleText = talent_.Name.empty() ? "天赋名称" : talent_.Name,
                                                      .closeListener = finish});
        content_ = display::newGroup(box);
        redraw();
    }

private:
    void redraw() {
        constexpr double textX = 250;
        const int level = getSkillLevel(talent_.SkillId);
        const bool isAtTop = level >= talent_.MaxLevel;
        content_->removeChildren();
        addTalentFace(content_, {146, 436}, talent_);
        uiMod::plainText({.parent = content_,
                          .x = textX,
                          .y = 382,
                          .str = talent_.Desc,
                          .size = 25,
                          .color = bodyColor,
                          .anchor = Anchor::topLeft,
                          .width = 330});
        // Without a value for this level neither line is drawn. When there is one below the top,
        // the next level must have one too, because .value() throws on an empty optional.
        if (const auto value = talents::valueText(talent_, level)) {
            addLabel(content_, {textX, 476}, "当前等级提高: " + *value, 23, 15);
            if (!isAtTop)
                addLabel(content_, {textX, 518},
                         "下一等级提高: " + talents::valueText(talent_, logicMod::plusOne(level)).value(), 23,
                         enoughColor);
        }
        addDivider(content_, {HALF_W, 580});
        // At the top level there is nothing left to learn, so the progress line and the button are
        // skipped.
        if (isAtTop) {
            addCaption(content_, {HALF_W, 680}, "已达到最高等级", 28, shortColor);
            return;
        }
        const bool hasPoints = getRoleSkillPoint() > 0;
        const auto progress = fmt::format("{}/{}", level, talent_.MaxLevel);
        lineUp({addLabel(content_, {}, "进度:", 26),
                addLabel(content_, {}, progress, 26, hasPoints ? enoughColor : shortColor)},
               {HALF_W, 636}, 0.5, 10);
        myWidget::textButton({.parent = content_,
                              .x = HALF_W,
                              .y = 734,
                              .text = "学   习",
                              .isInk = myWidget::Backing::ink,
                              .isGray = !hasPoints,
                              .onRelease = [this] { learn(); }});
    }

    void learn() {
        // hasLearned_ is set here and not reset, so one learned level is enough for onFinished at
        // closing. redraw() then looks up the new level and the points left.
        talents::learn(talent_.SkillId, owned(this, [this] {
                           hasLearned_ = true;
                           redraw();
                           onLearned_();
                           gameUiMod::showMsgPopup("学习成功");
                       }));
    }

    RoleSkillRow talent_;
    Group content_;
    bool hasLearned_ = false;
    display::Callback<void()> onLearned_{this};
};

}  // namespace

Group addTalentFace(const Group& parent, Point center, const RoleSkillRow& talent, int level, int maxLevel, int color) {
    const Group face = display::newGroup(parent, center);
    addIcon(face, {}, talent);
    imageMod::create(face, "box", 1, "box_skill_name_bg", {0, 80});
    addCaption(face, {0, 67}, fmt::format("{}/{}", level, maxLevel), 19, color);
    addCaption(face, {0, 92}, talent.Name, 21, color);
    return face;
}

// Level 2 of 5 gives the plate 2/5 in colour 16; at 5 of 5 the colour becomes 13.
Group addTalentFace(const Group& parent, Point center, const RoleSkillRow& talent) {
    const int level = getSkillLevel(talent.SkillId);
    return addTalentFace(parent, center, talent, level, talent.MaxLevel, level >= talent.MaxLevel ? 13 : 16);
}

void showLockedPopup(const Group& tab, const RoleSkillRow& talent) {
    const Group content = gameUiMod::showBubblePopup({.parent = tab, .height = 700})->content();
    addCaption(content, {HALF_W, 268}, talent.Name, 30);
    addIcon(content, {HALF_W, 368}, talent);
    // The value at level 1 is shown as the gain per level; without one the description stands
    // alone.
    const auto value = talents::valueText(talent, 1);
    addWrapped(content, {HALF_W, 472}, value ? "每级" + talent.Desc + *value : talent.Desc);

    addHeading(content, 540, "● 解锁条件", false);
    const auto& [points, groups] = talent.UnlockCondition;
    // y is where the next line goes: with a points condition the talent condition starts at 646
    // and its strip is centred on 776, without one at 600 and 730.
    double y = 600;
    if (points) {
        addLabel(content, {70, y}, fmt::format("{}类天赋点数达到{}", talents::treeName(talent.MainType), *points));
        y += 46;
    }
    if (groups) {
        addLabel(content, {70, y}, "以下天赋等级条件满足");
        addRequirements(content, y + 130, *groups);
    }
}

void showLearnPopup(const LearnPopupOptions& options) {
    display::make<LearnPopup>(options.tab, options);
}

}  // namespace roleNewSkillDialog
