/*
 * Shows the alliance at a glance: flag, names, level, a summary, the inner notice, the
 * headquarters and a button to leave. Apart from the summary, which comes with a reply, the
 * contents are drawn at once from TbAlliance and the hall's record, with defaults when there is no
 * view. Later changes come in through refreshInfo() and renameInfo(), which update the texts in
 * place without rebuilding the tab. Leaving checks the right to do so first and asks for
 * confirmation second.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/screens/hallView.h"
#include "game/alliance/screens/rulePopup.h"
#include "game/common/convertMod.h"
#include "game/common/flagMod.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace allianceHallView {
namespace {

using namespace runtime::data;

// Centres of the tab's four parts. Their contents are placed relative to these, so a part moves as
// a whole when its constant changes.
constexpr double headerY = 290;
constexpr double noticeY = 565;
constexpr double officeY = 820;
constexpr double footY = 1060;
constexpr double summaryLinePitch = 35;

constexpr std::array officeRules{
    "1、设立：盟主或副盟主可点击地图空地，选择建造中的联盟总部，确认后即可设立总部；",
    "2、搬迁：总部设立后，盟主或副盟主可点击空地，选择建造中的联盟总部，确认后可搬迁总部；",
    "3、联盟成员可使用联盟传送技能传送到联盟总部附近。",
};

constexpr std::array leaveWarning{
    "请确认是否退盟？",
    "1、退盟后，个人贡献将清空，但个人银票将保留；",
    "2、退盟后，1小时内无法加入联盟。",
};

// Draws only the box and its title; callers add the contents afterwards. The title sits on the
// upper edge: the notice box, centred at 565 and 230 high, has it at 565 - 115 = 450.
void addSection(const Group& parent, double centerY, double height, const char* title) {
    uiMod::createRegularNinePatchImage({.parent = parent,
                                        .x = HALF_W,
                                        .y = centerY,
                                        .imgPath = "assets/unpack/box/box_alliance_main_list.png",
                                        .width = 590,
                                        .height = height,
                                        .cornerWidth = 30,
                                        .cornerHeight = 30});
    const double titleY = centerY - height / 2;
    imageMod::create(parent, "other", 1, "alliance_main_title_bg", {HALF_W, titleY});
    uiMod::strokeText({.parent = parent,
                       .x = HALF_W,
                       .y = titleY,
                       .str = title,
                       .size = 24,
                       .color1 = 2,
                       .color2 = 12,
                       .align = Align::center});
}

void showOfficeRules() {
    rulePopup::show("地图总部的规则说明", officeRules, 420, 120, 14);
}

// The kind of leaving is looked up once and captured, so confirming carries out the same kind that
// was checked. When there is none, no dialog opens.
void askToLeave() {
    const auto how = allianceHall::leavingRight();
    if (how == allianceHall::Leaving::none) return;
    const auto content = rulePopup::stackLines(leaveWarning, HALF_H - 130, 28, 8);
    gameUiMod::showConfirmDialog({.showG = content, .okListener = [how] { allianceHall::leave(how); }});
}

class InfoTab : public tabPanel::TabContent {
public:
    void build() {
        // Null without a hall view. The level then shows as 1, the notice is empty and the
        // headquarters count as not set up.
        record_ = current() ? &current()->record() : nullptr;
        display::newImageRect(this, "assets/unpack/bg/vip_main_bg.jpg", {SCREEN_W, 240}, {HALF_W, headerY});
        // An id of 0 or below falls back to flag 1.
        const auto flag = flagMod::create({.parent = this,
                                           .x = 110,
                                           .y = headerY,
                                           .id = TbAlliance.FlagId > 0 ? TbAlliance.FlagId : 1,
                                           .ifMove = true,
                                           .sizeId = 5});
        if (current()) current()->registerPreviewFlag(flag);
        // Created empty and filled through rename() below, so the first display and later renames
        // share one format: short name "AB" and name "Example" read "(AB) Example".
        title_ = uiMod::strokeText({.parent = this,
                                    .x = 210,
                                    .y = headerY - 82,
                                    .str = "",
                                    .size = 28,
                                    .color1 = 2,
                                    .color2 = 12,
                                    .anchor = Anchor::left});
        rename(TbAlliance.ShortName, TbAlliance.Name);
        uiMod::mulColorText({.parent = this,
                             .x = 210,
                             .y = headerY - 44,
                             .strs = {"等级 : ", fmt::format("LV.{}", record_ ? record_->allianceLevel : 1)},
                             .colors = {1, 13},
                             .size = 24});
        imageMod::create(this, "other", 1, "line_7", {410, headerY - 18});
        // The header has no summary lines until the reply comes. Asked once in build(), because
        // showSummary() adds new texts and doesn't replace earlier ones.
        allianceHall::askSummary(owned(this, [this](const HallSummaryReply& summary) { showSummary(summary); }));

        addSection(this, noticeY, 230, "公  告");
        notice_ = uiMod::plainText({.parent = this,
                                    .x = HALF_W - 225,
                                    .y = noticeY - 80,
                                    .str = record_ ? record_->inNotice : "",
                                    .size = 22,
                                    .color = 10,
                                    .anchor = Anchor::topLeft,
                                    .width = 450});
        addOffice();
        display::newImageRect(this, "assets/unpack/bg/alliance_main_bottom_bg.jpg", {SCREEN_W, 150}, {HALF_W, footY});
        gameUiMod::createDialogLight(this, footY - 90);
        gameUiMod::createStoneButton(
            {.parent = this, .x = HALF_W, .y = footY, .label = "退   盟", .onRelease = [] { askToLeave(); }});
    }

    void preShowTab() override {
        if (current()) current()->hideInputField(false);
    }

    // Reads the record again instead of taking a text, so the record must hold the new notice
    // before this is called.
    void refresh() { notice_->setText(record_ ? record_->inNotice : ""); }

    void rename(const std::string& shortName, const std::string& name) {
        title_->setText(fmt::format("({}) {}", shortName, name));
    }

private:
    void showSummary(const HallSummaryReply& summary) {
        // The reply's fields are optional, and an absent one leaves a gap while the rest of the
        // line stays: 12 members without a limit read "成员 : 12/".
        const std::array lines{
            "盟主 : " + summary.LeaderNickName.value_or(""),
            "成员 : " + (summary.MemberCount ? std::to_string(*summary.MemberCount) : "") + "/" +
                (summary.MemberLimit ? std::to_string(*summary.MemberLimit) : ""),
            "战力 : " + (summary.FightPower ? std::to_string(*summary.FightPower) : ""),
        };
        // Puts the three lines at 302, 337 and 372.
        double lineY = headerY + 12;
        for (const auto& line : lines) {
            uiMod::plainText(
                {.parent = this, .x = 210, .y = lineY, .str = line, .size = 22, .color = 1, .anchor = Anchor::left});
            lineY += summaryLinePitch;
        }
    }

    void addOffice() {
        addSection(this, officeY, 210, "总  部");
        const auto home = imageMod::create(this, "building", 1, "world_alliance_home2", {170, officeY + 10});
        // The negative x scale mirrors the picture as well as shrinking it.
        home->setScale(-0.8, 0.8);
        myWidget::createButton(
            {.parent = this, .x = 570, .y = officeY - 70, .defaultFile = "btn_info", .onRelease = showOfficeRules});
        // Headquarters that stand get a link to their coordinates, and the method ends there.
        // Everything after this block applies only while there are none, including the grey tint
        // on the picture drawn above.
        if (record_ && record_->hasBuildOffice == 1) {
            uiMod::plainText({.parent = this,
                              .x = 300,
                              .y = officeY,
                              .str = "坐标 : ",
                              .size = 22,
                              .color = 10,
                              .anchor = Anchor::left});
            convertMod::createSkipPos({.parent = this, .x = record_->x, .y = record_->y, .fontSize = 20})
                ->setPosition(370, officeY - 12);
            return;
        }
        uiMod::imgFill(home, "gray");
        uiMod::plainText({.parent = this,
                          .x = 300,
                          .y = officeY - 20,
                          .str = "未设立",
                          .size = 24,
                          .color = 8,
                          .anchor = Anchor::left});
        // A rank of 0 or below is treated as an ordinary member, so the check below is asked about
        // an ordinary member's rights.
        const int rank = TbAllianceMember.AuthLv > 0 ? TbAllianceMember.AuthLv : allianceRank::member;
        if (allianceMod::checkIsAuthLv(rank, "SetOffice")) {
            // Sends no request to set anything up. It goes to the role's own position on the map,
            // and the headquarters are then placed from there, as the first of officeRules
            // describes.
            myWidget::textButton({.parent = this,
                                  .x = 450,
                                  .y = officeY + 40,
                                  .text = "前往设立",
                                  .size = 22,
                                  .scaleNum = 2,
                                  .onRelease = [] { convertMod::gotoWorldMapPos(Role.X, Role.Y); }});
        }
    }

    HallRecord* record_ = nullptr;
    StrokeText title_;
    Text notice_;
};

}  // namespace

Group createInfoTab(const Group& parent) {
    return display::make<InfoTab>(parent);
}

// InfoTab is local to this file, so callers hold it as a Group and the cast finds the type again.
// A group of another type is left alone.
void refreshInfo(const Group& infoTab) {
    if (const auto tab = infoTab.as<InfoTab>()) tab->refresh();
}

// The short name comes first, as in rename(). Both are strings, so swapped arguments would compile
// and show each in the other's place.
void renameInfo(const Group& infoTab, const std::string& shortName, const std::string& name) {
    if (const auto tab = infoTab.as<InfoTab>()) tab->rename(shortName, name);
}

}  // namespace allianceHallView
