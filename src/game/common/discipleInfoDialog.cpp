/*
 * Shows the details of one kind of guard and lets the player dismiss a number of them. The dialog
 * is filled from top to bottom by the `add` helpers, mostly at fixed heights; only the abilities
 * vary in length and push the attack range down. The dismiss button closes the details and opens a
 * second dialog with a slider, and its confirmation sends the request through `discipleMod`.
 * `options` travels along the whole way, as it selects the hurt or the healthy guards and carries
 * the listener for the result.
 */
#include "game/common/discipleInfoDialog.h"

#include <fmt/format.h>

#include "core/common/numbers.h"
#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/treeDrawing.h"
#include "game/role/model/buffMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/rules/troopCounts.h"
#include "game/services/model/discipleMod.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/world/model/formationRules.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace gameUiMod {
namespace {

using namespace dialogParts;

constexpr int mostStars = 8;

// A type without a troop entry counts as 0, which turns the dismiss button grey.
std::int64_t countOf(int discipleType, bool isHurt) {
    const auto troop = logicMod::getDiscipleInfo(discipleType);
    if (!troop) return 0;
    return isHurt ? troop->RepairCount : troop->Count;
}

void addIdentity(const Group& box, const DiscipleRow& guard) {
    headMod::newDiscipleIcon({.parent = box, .x = 120, .y = 228, .discipleType = guard.DiscipleType});
    // The end of the name is measured because names differ in length; the stars follow it.
    const double nameEnd = addLabel(box, {195, 205}, guard.Name, 28, headingColor)->boundsInParent().xMax;
    // The first star stands 30 to the right of the name and the others 30 apart. A rank of 10
    // still draws 8 stars, and a rank of 0 draws none.
    for (int star = 1; star <= std::min(lostSkillMod::getRank(guard.Job), mostStars); ++star) {
        imageMod::create(box, "other", 1, "trials_star", {nameEnd + 30 * star, 205});
    }
    // Both labels are made at the origin, and `lineUp` then sets them side by side from x 195,
    // whatever the width of the number.
    lineUp({addLabel(box, {}, "数量 : "), addLabel(box, {}, countOf(guard.DiscipleType, false), 24, enoughColor)},
           {195, 252});
    addDivider(box, {HALF_W, 294}, 520);
}

void addAttributes(const Group& box, const DiscipleRow& guard) {
    struct Attribute {
        const char* name;
        const char* icon;
        double base;
        double percent;
    };
    // The bonuses belong to the guard's job, except the one for load, which comes from `buffMod`.
    const JobBuffs buffs = nth(logicMod::getJobBuffs(), guard.Job);
    const Attribute attributes[] = {
        {"攻击", "role_buff_atk", guard.Attack, buffs.attack},
        {"血量", "role_buff_health", guard.Health, buffs.health},
        {"闪避", "role_buff10", guard.Dodge, buffs.dodge},
        {"命中", "role_buff9", guard.Precision, buffs.precision},
        {"暴击", "role_buff11", guard.Strike, buffs.strike},
        {"坚韧", "role_buff12", guard.Armor, buffs.armor},
        {"负重", "role_buff15", static_cast<double>(guard.Load), buffMod::getBuffAddition(buffType::load).percent}};

    addLabel(box, {65, 320}, "● 基本属性", 24, headingColor);
    uiMod::createRegularNinePatchImage({.parent = box, .x = HALF_W, .y = 462, .width = 530, .height = 240});
    for (int index = 0; const auto& [name, icon, base, percent] : attributes) {
        const auto cell = display::newGroup(box, uiMod::Grid{{108, 381}, {250, 54}, 2}.at(index));
        roleSkillMod::createSkillTechIcon(cell, fmt::format("assets/unpack/icon/roleBuff/{}.png", icon))->setScale(0.4);
        addLabel(cell, {32, 0}, name, 22, headingColor);
        // The bonus is shown beside the base value, not added to it: a base of 250 with 15 percent
        // reads "250" and "+37.5".
        const double bonus = common::getNumFormPrecision(base * percent / 100, 1);
        lineUp({addLabel(cell, {}, fmt::format("{}", base), 22),
                addLabel(cell, {}, fmt::format("+{}", bonus), 22, enoughColor)},
               {88, 0});
        ++index;
    }
}

/// Answers where its last line ends.
double addAbilities(const Group& box, const DiscipleRow& guard) {
    // A missing row gives an empty text instead of being skipped, so its number still appears in
    // the list.
    const auto commentOf = [](const auto& row) { return row ? row->Comment : ""; };
    std::vector<std::string> abilities;
    for (const int id : guard.AtkRestrain) abilities.push_back(commentOf(logicMod::getRestrainCfg(id)));
    // The halo comes last and is added in any case, so the list has at least one line.
    abilities.push_back(commentOf(logicMod::getHaloCfg(guard.HaloId)));

    addHeading(box, 610, "● 能  力");
    double bottom = 636;
    for (int number = 0; const auto& ability : abilities) {
        const auto line = uiMod::plainText({.parent = box,
                                            .x = 75,
                                            .y = bottom + 5,
                                            .str = fmt::format("{}、{}", ++number, ability),
                                            .color = bodyColor,
                                            .anchor = Anchor::topLeft,
                                            .width = 495});
        // A long ability wraps at a width of 495, so the next line starts 5 below the measured end
        // of this one. The first starts at 641, under the heading's divider at 632.
        bottom = line->boundsInParent().yMax;
    }
    return bottom;
}

// The picture is chosen by job and centred 105 below the heading; the two legend entries lie 25
// above and below that middle.
void addRange(const Group& box, int job, double headingY) {
    addHeading(box, headingY, "● 攻击范围");
    const double middle = headingY + 105;
    imageMod::create(box, "uncompressed", 1, fmt::format("disciple_atk_range_{}", job), {235, middle});
    imageMod::create(box, "other", 1, "range_own", {420, middle - 25});
    addLabel(box, {452, middle - 25}, "我方", 22);
    imageMod::create(box, "other", 1, "range_hit", {420, middle + 25});
    addLabel(box, {452, middle + 25}, "范围", 22);
}

void dismiss(const DiscipleRow& guard, std::int64_t number, const DiscipleInfoOptions& options) {
    // The message and the update listener wait for the callback of `discipleMod::dismiss`. The
    // name and the options are captured by value, since the dialog and its references may be gone
    // by then.
    discipleMod::dismiss(guard.DiscipleType, number, options.isHurt, [name = guard.Name, number, options] {
        showMsgPopup(fmt::format("已解散{}个{}", number, name));
        if (options.updateListener) options.updateListener();
    });
}

void askToDismiss(Ref<const DiscipleRow> guard, const DiscipleInfoOptions& options) {
    // Read once when the dialog opens: the slider's upper end and the "n/most" label both use this
    // number.
    const auto most = countOf(guard->DiscipleType, options.isHurt);
    // Made without a parent, as the confirm dialog takes it as its content through `showG`.
    const auto content = display::newGroup();
    headMod::newDiscipleIcon({.parent = content, .x = 140, .y = 445, .discipleType = guard->DiscipleType});
    addLabel(content, {215, 420}, guard->Name, 28, headingColor);
    addLabel(content, {215, 468}, "是否解散" + guard->Name + "?");
    addDivider(content, {HALF_W, 520});
    const auto label = addSliderLabel(content, 562);
    const auto show = [label, most](std::int64_t number) { label->setText(fmt::format("{}/{}", number, most)); };
    const auto slider = createMySlider({.parent = content, .x = HALF_W, .y = 608, .maxValue = most, .updateUi = show});
    // The slider is read when the button is pressed, so the number sent is the one last chosen.
    // The captured `guard` keeps the row at hand until then.
    showConfirmDialog({.title = "解散", .showG = content, .height = 440, .okListener = [guard, slider, options] {
                           dismiss(*guard, slider->getValue(), options);
                       }});
}

}  // namespace

// An unknown type opens nothing.
void showDiscipleInfoDialog(int discipleType, const DiscipleInfoOptions& options) {
    const auto guard = logicMod::getDiscipleCfg(discipleType);
    if (!guard) return;

    const auto box = createPopupBoxBg({.parent = globalGroup(), .y = 610, .height = 920, .titleText = "侍卫详情"});
    addIdentity(box, *guard);
    addAttributes(box, *guard);
    // `addAbilities` draws its section while this argument is worked out, so the range comes after
    // it. The range heading stands 30 below the last ability but no higher than 765: an end at 700
    // gives 765, an end at 760 gives 790.
    addRange(box, guard->Job, std::max(addAbilities(box, *guard) + 30, 765.));
    // The details close before the question opens, so the two boxes do not lie on top of each
    // other.
    const auto proceed = [box, guard, options] {
        box->removeGroup();
        askToDismiss(guard, options);
    };
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = 1008,
                          .text = "解  散",
                          .isRed = true,
                          .isInk = myWidget::Backing::ink,
                          .isGray = countOf(discipleType, options.isHurt) <= 0,
                          .onRelease = proceed});
}

}  // namespace gameUiMod
