/*
 * Shows the alliance's technologies, each with its level, its progress and, where it applies, a
 * button to donate. The scene only hosts a TechList, which builds its fixed parts once and then
 * works in a loop: update replaces the list group and asks for the list, show fills the group from
 * the reply, and closing the donate dialog calls update again. The scroll offset is handed all the
 * way round this loop, so a reload can return to the same place. The progress line is drawn by one
 * helper for both the rows and the detail popup.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/allianceTech.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/donateDialog.h"
#include "game/alliance/screens/rulePopup.h"
#include "game/common/headMod.h"
#include "game/common/shineEffects.h"
#include "game/rules/rounding.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"

namespace {

using allianceTech::Entry;
using allianceTech::State;

// The technology with Id 1 stands at 290, above the scrolling window. That window runs from 400 to
// 990, so it is 590 high and holds a little over four rows of 140.
constexpr double firstRowY = 290;
constexpr double listTop = 400;
constexpr double listBottom = 990;
constexpr double rowPitch = 140;

constexpr std::array rules{"1、联盟成员可享受联盟科技带来的加成；", "2、所有成员可通过捐献来提高科技的加成；",
                           "3、捐献后可以获得个人贡献及银票，银票可前往黑市兑换道具；",
                           "4、使用元宝捐献可获得2倍的科技点、银票及贡献；", "5、捐献次数每日0时刷新。"};

/// The level and experience line of a technology: a bar, a wait for the alliance level, or the top.
void addProgress(const Group& parent, const Entry& entry, int allianceLevel, Point left, bool isPopup) {
    const int level = entry.progress.TechLv;
    // Tested first, so a finished technology shows its badge whatever the alliance's level is, and
    // no cost is looked up for a level past the last.
    if (level >= entry.row->MaxLevel) {
        imageMod::create(parent, "other", 1, "top_level", left + Point{120, 0});
        return;
    }
    // heldBackBy gives the alliance level to wait for, or nothing if the technology may go on. A
    // value of 5 writes 联盟等级lv5后可继续升级 where the bar would be.
    if (const auto wait = allianceTech::heldBackBy(entry.row->Id, level, allianceLevel)) {
        uiMod::plainText({.parent = parent,
                          .x = left.x,
                          .y = left.y,
                          .str = fmt::format("联盟等级lv{}后可继续升级", *wait),
                          .size = 20,
                          .color = 9,
                          .anchor = Anchor::left});
        return;
    }
    // The cost stands in the row of the level to be reached, not of the current one: at level 3 it
    // is read from the row for level 4. If there is no such row, need is 0.
    const auto next = allianceMod::getTcAllianceTechLevel(entry.row->Id, logicMod::plusOne(level));
    const auto need = next ? next->UpgradeExp : 0;
    if (isPopup) imageMod::create(parent, "icon", 1, "alliance_exp", left + Point{-20, 0});
    const auto bar = gameUiMod::createCutProgressBar(
        {.parent = parent, .x = left.x, .y = left.y, .barType = 3, .barName = "bar_blue"});
    bar->setProgress(static_cast<double>(entry.progress.TechExp), static_cast<double>(need));
    uiMod::strokeText({.parent = parent,
                       .x = left.x + 98,
                       .y = left.y - 2,
                       .str = fmt::format("{}/{}", entry.progress.TechExp, need),
                       .size = 18,
                       .color1 = 1,
                       .color2 = 12,
                       .align = Align::center});
}

// Builds the popup's content in a group that gets no parent here and is handed to showBubblePopup
// at the end. The lines are placed down from `top`, at 0, 36, 72, 112 and 160, so a line that is
// left out leaves its gap and the others stay where they are.
void showDetail(const Entry& entry, int allianceLevel) {
    const auto content = display::newGroup();
    const auto& tech = *entry.row;
    // Used for the level line only: a TechLv of 0 is written there as level 1. The effect texts
    // and the progress line below work with TechLv as it came.
    const int level = std::max(entry.progress.TechLv, 1);
    const double top = HALF_H - 130;
    headMod::newNamedIcon(
        {.parent = content, .x = 140, .y = top + 20, .icontype = "alliance_tech", .itemId = tech.IconId});
    uiMod::plainText({.parent = content,
                      .x = 220,
                      .y = top,
                      .str = fmt::format("等级 : {}/{}", level, tech.MaxLevel),
                      .size = 22,
                      .color = 10,
                      .anchor = Anchor::left});
    uiMod::plainText(
        {.parent = content,
         .x = 220,
         .y = top + 36,
         .str = "当前等级 : " + allianceTech::effectText(tech, entry.progress.TechLv, entry.progress.TechLv),
         .size = 22,
         .color = 10,
         .anchor = Anchor::left});
    // At the top level there is no next effect to describe. addProgress then draws the badge in
    // place of a bar.
    if (entry.progress.TechLv < tech.MaxLevel) {
        uiMod::plainText({.parent = content,
                          .x = 220,
                          .y = top + 72,
                          .str = "下一等级 : " + allianceTech::effectText(tech, entry.progress.TechLv,
                                                                          logicMod::plusOne(entry.progress.TechLv)),
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
    }
    addProgress(content, entry, allianceLevel, {220, top + 112}, true);
    uiMod::plainText({.parent = content,
                      .x = 110,
                      .y = top + 160,
                      .str = "说明 : " + tech.Desc,
                      .size = 22,
                      .color = 10,
                      .anchor = Anchor::topLeft,
                      .width = 420});
    gameUiMod::showBubblePopup({.height = 460, .title = tech.TechName, .showG = content});
}

// Keeps two kinds of content apart: the background, the footer and its donation count, made once
// in build, and listGroup_, which update discards and makes anew on each load.
class TechList : public display::GroupObject {
public:
    void build() {
        gameUiMod::createBoardBg({.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg", .closeListener = [] {
                                      allianceMod::updateAllianceMapTop();
                                      scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
                                  }});
        imageMod::create(this, "text", 1, "text_title_alliance_library", {HALF_W, 28});
        display::newImageRect(this, "assets/unpack/bg/alliance_tech_main_bg.jpg", {SCREEN_W, 240}, {HALF_W, 225});
        display::newImageRect(this, "assets/unpack/bg/alliance_main_bottom_bg.jpg", {SCREEN_W, 140},
                              {HALF_W, SCREEN_H - 70});
        uiMod::plainText({.parent = this,
                          .x = 60,
                          .y = SCREEN_H - 70,
                          .str = "本日已捐 : ",
                          .size = 24,
                          .color = 1,
                          .anchor = Anchor::left});
        donated_ = uiMod::plainText(
            {.parent = this, .x = 180, .y = SCREEN_H - 70, .str = "", .size = 24, .color = 16, .anchor = Anchor::left});
        myWidget::createButton(
            {.parent = this, .x = 570, .y = SCREEN_H - 70, .defaultFile = "btn_info", .onRelease = [] {
                 rulePopup::show("规则说明", rules, 460, 140, 12);
             }});
        gameUiMod::createDialogLight(this, SCREEN_H - 150);
        // listGroup_ and list_ are unset until this first update creates them. The empty argument
        // means that there is no scroll position to restore.
        timer::after(this, 300ms, [this] { update({}); });
    }

    void update(std::optional<double> scrollY) {
        // The technology with Id 1 and the list both hang from this group, so removing it clears
        // them together. On the first call the group is still unset, and remove has to accept
        // that.
        display::remove(listGroup_);
        listGroup_ = display::newGroup(this);
        list_ = myWidget::customScrollView({.parent = listGroup_,
                                            .left = 0,
                                            .top = listTop,
                                            .height = listBottom - listTop,
                                            .horizontalScrollDisabled = true});
        if (scrollY) list_->scrollToPosition({.y = *scrollY, .time = 0ms});
        // The offset travels with the request, because show needs it once the rows are there.
        // `owned` ties the callback to this object, whose members show writes to.
        allianceTech::askList(owned(this, [this, scrollY](const TechListReply& reply) { show(reply, scrollY); }));
    }

private:
    void show(const TechListReply& reply, std::optional<double> scrollY) {
        // Kept for the donate buttons, whose handler reads RoleDonateTime from it at the time of
        // the tap, when `reply` itself may be gone.
        reply_ = reply;
        const int level = allianceTech::allianceLevel(reply);
        const auto [done, most] = allianceTech::donatedToday(reply);
        donated_->setText(fmt::format("{}/{}", done, most));
        const auto list = allianceTech::entries(reply);
        double rowY = rowPitch / 2;
        for (const auto& entry : list) {
            // This technology goes to its fixed place above the list. The `continue` skips the
            // step of rowY, so the list has no gap wherever the entry comes in the order.
            if (entry.row->Id == 1) {
                addTech(display::newGroup(listGroup_, {HALF_W, firstRowY}), entry, level, true);
                continue;
            }
            // Rows are placed by their middle: rowY starts at half a pitch and gives 70, 210, 350
            // and so on.
            addTech(list_->newRow({HALF_W, rowY}), entry, level, false);
            rowY += rowPitch;
        }
        // Done a second time, because the scroll in update ran while the list had no rows yet.
        if (scrollY) list_->scrollToPosition({.y = *scrollY, .time = 0ms});
    }

    /// The donation to a tech that has not reached its top, greyed while the alliance's level holds it back.
    void addDonateButton(const Group& row, const Entry& entry, int level, int allianceLevel) {
        const bool isHeld = allianceTech::heldBackBy(entry.row->Id, level, allianceLevel).has_value();
        // `entry` refers to an element of the list that is local to show and gone by the time of a
        // tap, so the handler needs its own copy.
        const auto tech = entry;
        myWidget::textButton({.parent = row,
                              .x = 200,
                              .y = 26,
                              .text = "捐   献",
                              .size = 22,
                              .scaleNum = 1.5,
                              .isGray = isHeld,
                              .onRelease = [this, tech, allianceLevel] {
                                  // The dialog is given the offset at the moment of the tap and
                                  // passes an offset back to onClose. update then loads the list
                                  // again, so levels, experience and the daily count are drawn
                                  // from a new reply.
                                  donateDialog::open(
                                      {.tech = *tech.row,
                                       .progress = tech.progress,
                                       .roleDonateTime = reply_.RoleDonateTime,
                                       .allianceLevel = allianceLevel,
                                       .scrollY = list_->contentPosition().y,
                                       .onClose = owned(this, [this](double scrollY) { update(scrollY); })});
                              }});
    }

    // Draws one technology to one of three depths. A locked one gets its icon, name and opening
    // level; a finished one gets level, badge and info button; the others get a donate button as
    // well. Positions are relative to `row`, so the large header and the list rows share one
    // layout.
    void addTech(const Group& row, const Entry& entry, int allianceLevel, bool isHeader) {
        if (!isHeader) imageMod::create(row, "box", 1, "box_rank_list");
        const auto icon =
            headMod::newNamedIcon({.parent = row, .x = -220, .icontype = "alliance_tech", .itemId = entry.row->IconId});
        if (isHeader) icon->setScale(1.2);
        uiMod::strokeText({.parent = row,
                           .x = -140,
                           .y = -34,
                           .str = entry.row->TechName,
                           .size = isHeader ? 30 : 26,
                           .color1 = 2,
                           .color2 = 12,
                           .anchor = Anchor::left});
        if (entry.state == State::locked) {
            // Only the icon is greyed. The return below ends a locked row here, so its level,
            // progress, info and donation are not drawn.
            uiMod::setFillColor(icon);
            uiMod::plainText({.parent = row,
                              .x = -140,
                              .y = 10,
                              .str = fmt::format("联盟等级lv{}后开启", entry.opensAt),
                              .size = 20,
                              .color = 9,
                              .anchor = Anchor::left});
            return;
        }
        const int level = entry.progress.TechLv;
        // A level equal to or above MaxLevel counts as the top, the same test as in addProgress,
        // so the badge and the missing donate button go together. It also picks colour 21 over 16
        // for the numbers.
        const bool isTop = level >= entry.row->MaxLevel;
        uiMod::mulColorText({.parent = row,
                             .x = -140,
                             .y = 0,
                             .strs = {"等级 : ", fmt::format("{}/{}", level, entry.row->MaxLevel)},
                             .colors = {isHeader ? 1 : 10, isTop ? 21 : 16},
                             .size = 22});
        addProgress(row, entry, allianceLevel, {-140, 36}, false);
        myWidget::createButton(
            {.parent = row, .x = 270, .y = -34, .defaultFile = "btn_info", .onRelease = [entry, allianceLevel] {
                 showDetail(entry, allianceLevel);
             }});
        if (isTop) return;
        addDonateButton(row, entry, level, allianceLevel);
    }

    Group listGroup_;
    EffectScrollView list_;
    Text donated_;
    TechListReply reply_;
};

// Only hosts the page: TechList is made as its child and does the rest.
class OfficeScene : public scenes::SceneWith<scenes::NoParams> {
    void create() override { display::make<TechList>(this); }
};

// A namespace-level object, constructed during static initialisation, that pairs the scene class
// with its name.
const scenes::Entry<OfficeScene> entry{allianceScenes::office};

}  // namespace
