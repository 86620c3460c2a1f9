/*
 * Shows what a tapped technique offers, and draws the badge that both the tree and these popups
 * use. showTechPopup() chooses between three popups: the highest level, a study under way, or the
 * next level with its needs. For the next level, requirementsOf() yields one list that decides the
 * popup's height, its lines and whether the button is gray. The popup of a running study refreshes
 * itself every second and closes once the study is over. `leaveHall` is passed down to the two
 * popups that can lead out of the hall.
 */
#include "game/services/screens/techPopups.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/iconPictures.h"
#include "game/common/roleParts.h"
#include "game/common/treeDrawing.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/services/model/speedMod.h"
#include "game/services/model/techMod.h"
#include "game/services/screens/serviceParts.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"

namespace techNewResearchDialog {
namespace {

using namespace dialogParts;
using roleSkillMod::getTechLevel;
using serviceParts::Requirement;

// The summary takes the upper part of a popup, and the foot holds the clock and the button.
// Between them comes one requirementHeight for each need, so three needs give 250 + 150 + 190 =
// 590.
constexpr double summaryHeight = 250;
constexpr double footHeight = 190;

std::string iconPath(const TechnologyRow& technique) {
    return headMod::numberedPicture("assets/unpack/icon/roleBuff/role_buff{}.png", technique.PictureId);
}

std::string titleOf(const TechnologyRow& technique) {
    return technique.TechName.empty() ? "科技名称" : technique.TechName;
}

/// What the technique gives at a level; 0 at level 0.
std::string valueText(const TechnologyRow& technique, const Ref<const TechLevelRow>& level) {
    const auto buff = buffMod::getRoleBuffCfg(technique.BuffType);
    // An AddValue of 5 reads "5" for a fixed buff and "5%" for others. A buff without a
    // configuration row also gets the percent sign.
    const bool isFixed = buff && buff->AddValueType == addValueType::fixed;
    return fmt::format("{}{}", level ? level->AddValue : 0, isFixed ? "" : "%");
}

std::string currentValueText(const TechnologyRow& technique) {
    return valueText(technique, roleSkillMod::getTcTechLevel(technique.TechId, getTechLevel(technique.TechId)));
}

// Lists the needs in the order in which they are drawn: the level of the hall, the earlier
// techniques, then the resources. Needs that do not apply give no line, so the list may be empty,
// and areMet() then counts it as met.
std::vector<Requirement> requirementsOf(const TechLevelRow& next) {
    std::vector<Requirement> lines;
    // The level is optional, and a missing one gives no line. A hall that is not built counts as
    // level 0.
    if (const auto needed = next.UnlockCondition.TechLevel) {
        const auto hall = buildingMod::getBuildingInfo(buildingPos::researchHall);
        lines.push_back(
            serviceParts::buildingRequirement(buildingType::researchHall, "藏经阁", *needed, hall ? hall->Level : 0));
    }
    for (const auto& [ids, levels] : next.UnlockCondition.PreTechList) {
        // The two lists run in parallel: ids {7, 9} with levels {3, 5} ask for technique 7 at
        // level 3 and technique 9 at level 5. `levels` must therefore be at least as long as
        // `ids`. An id without a technique row is passed over.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto earlier = roleSkillMod::getSingleTechCfg(ids[i]);
            if (!earlier) continue;
            lines.push_back({.iconPath = iconPath(*earlier),
                             .name = earlier->TechName,
                             .amount = fmt::format("LV.{}", levels[i]),
                             .isMet = getTechLevel(ids[i]) >= levels[i]});
        }
    }
    for (const int resource : resourceType::displayOrder) {
        const auto needed = nth(next.Need, resource);
        if (needed == 0) continue;
        auto line = serviceParts::resourceRequirement(resource, needed);
        // addRequirements() prefers a picture file to a sheet frame, so the path must be emptied
        // before the small frame can show. That frame is on sheet 1, while the default of a
        // Requirement is 2.
        line.iconPath.clear();
        line.iconFrame = fmt::format("small_res_{}", resource);
        line.iconSheet = 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

Text addDescription(const Group& parent, Point topLeft, const std::string& text) {
    return uiMod::plainText({.parent = parent,
                             .x = topLeft.x,
                             .y = topLeft.y,
                             .str = text,
                             .size = 24,
                             .color = bodyColor,
                             .anchor = Anchor::topLeft,
                             .width = 340});
}

void showHighestLevel(const TechnologyRow& technique) {
    const auto content = gameUiMod::showBubblePopup({.height = 340, .title = titleOf(technique)})->content();
    display::make<TechBadge>(content, technique, Point{140, HALF_H - 46});
    addDescription(content, {240, HALF_H - 90}, technique.TechDesc + ": " + currentValueText(technique));
    addLabel(content, {240, HALF_H + 30}, "已达最高等级", 24, shortColor);
}

// Fills the first summaryHeight of a box, measured from `top`. Both callers are reached only when
// a next level exists, so the last line has a real value to show.
void addSummary(const Group& box, double top, const TechnologyRow& technique, bool isGray) {
    const auto badge = display::make<TechBadge>(box, technique, Point{136, top + 102});
    if (isGray) badge->effect = display::Effect::grayscale;
    addDescription(box, {236, top + 44}, technique.TechDesc);
    addLabel(box, {236, top + 146}, "当前等级提高: " + currentValueText(technique));
    addLabel(box, {236, top + 186}, "下一等级提高: " + valueText(technique, techMod::getNextLevel(technique.TechId)),
             24, enoughColor);
}

void showNextLevel(const TechnologyRow& technique, const TechLevelRow& next, const std::function<void()>& leaveHall) {
    const auto lines = requirementsOf(next);
    const bool isMet = serviceParts::areMet(lines);
    const double height = summaryHeight + serviceParts::requirementHeight * lines.size() + footHeight;
    // `top` is chosen so that the box is centred 40 below the middle of the screen, whatever its
    // height: at a height of 590 it is HALF_H - 255, and adding 295 gives HALF_H + 40.
    const double top = HALF_H + 40 - height / 2;
    const auto box = gameUiMod::createPopupBoxBg(
        {.parent = globalGroup(), .y = top + height / 2, .height = height, .titleText = titleOf(technique)});
    addSummary(box, top, technique, !isMet);
    serviceParts::addRequirements(box, top + summaryHeight, lines);
    // The clock shows the time after the research speed buffs, not the raw UpgradeSecond of the
    // table.
    serviceParts::addClock(box, {HALF_W - 56, top + height - 124})
        ->show(buffMod::getBuffedTime(buffType::researchSpeed, next.UpgradeSecond));
    // The box hangs on the global group and not on the hall, so leaving the hall would not take it
    // away; it has to be removed here as well.
    const auto onStarted = [box, leaveHall] {
        box->removeGroup();
        leaveHall();
    };
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = top + height - 64,
                          .text = "研   究",
                          .isRed = true,
                          .isGray = !isMet,
                          .onRelease = [id = technique.TechId, need = next.Need, onStarted] {
                              techMod::techStudy(id, need, onStarted);
                          }});
}

void showRunningStudy(const TechnologyRow& technique, const std::function<void()>& leaveHall) {
    constexpr double height = 540;
    constexpr double top = HALF_H - height / 2;
    const int id = technique.TechId;
    const auto box =
        gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = height, .titleText = titleOf(technique)});
    addSummary(box, top, technique, false);
    addHeading(box, top + summaryHeight, "● 研究中", false);
    gameUiMod::createCutProgressBar(
        {.parent = box, .x = HALF_W, .y = top + 314, .barType = 6, .barName = "bar_green", .anchor = Anchor::center})
        ->setBarScale(techMod::getStudyProgress(id));
    const auto clock = serviceParts::addClock(box, {HALF_W - 56, top + 358});
    addIngot(box, {HALF_W - 28, top + 420});
    const auto price = addLabel(box, {HALF_W - 2, top + 420}, "", 26);

    const auto close = [box] { box->removeGroup(); };
    // Closes the box as soon as the study no longer runs, whichever way it ended. The first call
    // below also fills the price label, which is created empty.
    const auto refresh = [=] {
        clock->show(techMod::getStudySecondsLeft(id));
        price->setText(std::to_string(logicMod::getTechCostGameGold(id)));
        if (!techMod::isStudying(id)) close();
    };
    refresh();
    timer::every(box, 1s, refresh);

    const auto leave = [close, leaveHall] {
        close();
        leaveHall();
    };
    const auto offerSpeedUp = [id, close, leave] {
        // The price is worked out again at the tap, so the dialog does not depend on the label's
        // last tick.
        gameUiMod::showCostGameGoldDialog({.costNum = logicMod::getTechCostGameGold(id),
                                           .title = "加速研究",
                                           .desc = "是否确认立即加速完成？",
                                           .okListener = [close] { speedMod::study_speed({.listener = close}); },
                                           .closeListener = leave});
    };
    myWidget::textButton({.parent = box, .x = HALF_W, .y = top + 476, .text = "加   速", .onRelease = offerSpeedUp});
}

}  // namespace

void TechBadge::build(const TechnologyRow& technique, Point center) {
    // Only the id is kept, not the row; refresh() looks up the level again by it.
    techId_ = technique.TechId;
    setPosition(center);
    roleSkillMod::createSkillTechIcon(this, iconPath(technique));
    imageMod::create(this, "box", 1, "box_skill_name_bg", {0, 80});
    level_ = roleParts::addCentered(this, {0, 67}, "", 18);
    name_ = roleParts::addCentered(this, {0, 91}, technique.TechName, 21);
    refresh();
}

void TechBadge::refresh(bool isLocked) {
    constexpr int gold = 13;
    constexpr int green = 16;
    // The number of level rows serves as the highest level: level 3 of a technique with 10 rows
    // reads "3/10".
    level_->setText(fmt::format("{}/{}", getTechLevel(techId_), logicMod::getTcTechLevel(techId_).size()));
    // The lock is tested first, so a locked technique takes shortColor even though it has a next
    // level.
    const int color = isLocked ? shortColor : techMod::getNextLevel(techId_) ? green : gold;
    // The dark red would vanish on the plate without a light edge.
    for (const auto& text : {level_, name_}) text->setFontColor(color, isLocked ? 2 : 12);
}

void showTechPopup(const TechnologyRow& technique, std::function<void()> leaveHall) {
    // The highest level must be ruled out first, since showNextLevel() is given the dereferenced
    // row.
    const auto next = techMod::getNextLevel(technique.TechId);
    if (!next) {
        showHighestLevel(technique);
    } else if (techMod::isStudying(technique.TechId)) {
        showRunningStudy(technique, leaveHall);
    } else {
        showNextLevel(technique, *next, leaveHall);
    }
}

}  // namespace techNewResearchDialog
