/*
 * Shows an alliance's members on one tab and its contribution rankings on another, both fed by a
 * single shared table. The member list fills that table and then calls back, and the callback has
 * the rankings drawn again if they were drawn too early. For this to work the member tab is opened
 * first, even when the caller asked for the rankings. Each ranking is a fixed drawing of the rows
 * it received, so new data means building the small tabs anew.
 */
#include <fmt/format.h>

#include <array>

#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMembers.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/memberListDialog.h"
#include "game/common/headCards.h"
#include "game/common/shineEffects.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/listShadows.h"
#include "ui/widgets/smallTabPanel.h"
#include "ui/widgets/tabPanel.h"

namespace {

using allianceMembers::Column;
using allianceMembers::SharedTable;

// Tab ids count from 1 in the order of tabCfg, so reordering the titles means changing these as
// well.
constexpr int membersTab = 1;
constexpr int ranksTab = 2;
constexpr double rankTop = 250;
constexpr double rankPitch = 130;
constexpr int ownColor = 7;

/// One of the three rankings, drawn once from the members it was given.
class RankList : public tabPanel::TabContent {
public:
    void build(Rows<AllianceMember> members, Column column) {
        scrollView = myWidget::customScrollView({.parent = this,
                                                 .left = 0,
                                                 .top = rankTop,
                                                 .height = SCREEN_H - rankTop - 90,
                                                 .horizontalScrollDisabled = true});
        myWidget::addListShadows(scrollView);
        // The ranking's entries are dereferenced below and refer to the members, so the members
        // have to live until the last row is drawn. As a parameter held by value they do.
        const auto ranking = allianceMembers::rankMembers(members, column);
        for (std::size_t i = 0; i < ranking.size(); ++i) addRow(static_cast<int>(i) + 1, *ranking[i], column);
    }

private:
    void addRow(int place, const AllianceMember& member, Column column) {
        // Rows are placed by their centers: place 1 at 65, place 2 at 195, place 3 at 325. Place
        // therefore has to start from 1.
        const auto row = scrollView->newRow({HALF_W, rankPitch / 2 + (place - 1) * rankPitch});
        imageMod::create(row, "box", 1, "box_rank_list");
        // The first three places have pictures, ally_rank_1 to ally_rank_3; from the fourth on,
        // the number is written out.
        if (place <= 3) {
            imageMod::create(row, "other", 1, fmt::format("ally_rank_{}", place), {-255, 0});
        } else {
            uiMod::strokeText({.parent = row,
                               .x = -255,
                               .str = place,
                               .size = 30,
                               .color1 = 10,
                               .color2 = 12,
                               .align = Align::center});
        }
        headMod::newRoleHead({.parent = row, .x = -170, .masterId = member.MasterId});
        // The player's own row is found by RoleGuid, not by name, and its texts take ownColor in
        // place of 11 and 15.
        const bool isOwn = member.RoleGuid == runtime::data::Role.RoleGuid;
        uiMod::strokeText({.parent = row,
                           .x = -100,
                           .y = -30,
                           .str = member.RoleName,
                           .size = 26,
                           .color1 = isOwn ? ownColor : 11,
                           .color2 = 12,
                           .anchor = Anchor::left});
        uiMod::plainText({.parent = row,
                          .x = -100,
                          .y = 6,
                          .str = fmt::format("战力 : {}", member.FightPower),
                          .size = 20,
                          .color = isOwn ? ownColor : 15,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = row,
                          .x = -100,
                          .y = 34,
                          .str = fmt::format("正殿 : LV{}", member.MainBuildingLv),
                          .size = 20,
                          .color = isOwn ? ownColor : 15,
                          .anchor = Anchor::left});
        imageMod::create(row, "icon", 1, "contribution", {150, 16});
        uiMod::strokeText({.parent = row,
                           .x = 175,
                           .y = 16,
                           .str = allianceMembers::valueOf(member, column),
                           .size = 24,
                           .color1 = ownColor,
                           .color2 = 12,
                           .anchor = Anchor::left});
        // A rank that no flag stands for (the server's to send) shows as a plain member's.
        const bool isRank = member.AuthLv >= allianceRank::leader && member.AuthLv <= allianceRank::member;
        // The rank becomes part of a frame name, so it has to stay within the range that has
        // flags. The test counts on leader being the lowest value and member the highest.
        const int rank = isRank ? member.AuthLv : allianceRank::member;
        imageMod::create(row, "other", 1, fmt::format("flag_member_{}", rank), {255, -40});
    }
};

/// The contribution ranks, from the members that the member list fetched.
class RanksTab : public tabPanel::TabContent {
public:
    void build(std::shared_ptr<SharedTable> table) {
        table_ = std::move(table);
        display::newImageRect(this, "assets/unpack/bg/scene_tab_top_1.jpg", {SCREEN_W, 90}, {HALF_W, 185});
        gameUiMod::createDialogLight(this, SCREEN_H - 60);
        // Draws at once, even from a table that is not loaded; draw() notes which case it was, for
        // membersArrived().
        draw();
    }

    /// The three rank tabs stand whether or not the members came; ranks drawn before they did are drawn again from
    /// them once, when they arrive.
    void membersArrived() {
        if (drewMembers_) return;
        // Read before the tabs are removed, so that the player stays on the ranking being viewed,
        // for instance the weekly one, after the redraw.
        const int shown = tabs_->getShowTabId();
        display::remove(tabs_);
        draw(shown);
    }

private:
    void draw(int shownTab = 1) {
        // Records whether this drawing had real members. While it is false, the next
        // membersArrived() draws again; once true, later calls return at once.
        drewMembers_ = table_->isLoaded;
        const Rows<AllianceMember> members = table_->tAllianceRoleData;
        tabs_ = smallTabPanel::createSmallTabGroup(
            {.parent = this, .tabCfg = {{"日贡献"}, {"周贡献"}, {"总贡献"}}, .topPadding = 190});
        constexpr std::array columns{Column::daily, Column::weekly, Column::total};
        // Ids count from 1 and the array from 0, so id 2 takes columns[1], the weekly column. The
        // order of the columns must match the titles above.
        for (int id = 1; id <= 3; ++id) tabs_->addTab<RankList>(id, members, columns[id - 1]);
        tabs_->showTabContent(shownTab);
        // Set on every drawing, since after a redraw the earlier value would still refer to the
        // removed tabs.
        smallTabPanel = tabs_;
    }

    std::shared_ptr<SharedTable> table_;
    Shared<tabPanel::TabSet> tabs_;
    bool drewMembers_ = false;
};

class WingRoomScene : public scenes::SceneWith<allianceScenes::TabParams> {
    void create() override {
        // Must exist before the tabs are set up, because both are handed this same table.
        table_ = std::make_shared<SharedTable>();
        const auto panel = tabPanel::createTabPanel({.parent = this,
                                                     .tabCfg = {{"人员信息"}, {"贡献榜"}},
                                                     .titleImg = "text_alliance_xiangfang",
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                                     .isNotTopBg = true,
                                                     .closeListener = [] {
                                                         allianceMod::updateAllianceMapTop();
                                                         scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
                                                     }});
        // Set before a tab is shown: the member list's callback looks up the ranks tab through
        // panel_.
        panel_ = panel;
        panel->addCreateFunc(membersTab, [this](const Group& parent) {
            return memberListDialog::create(parent, table_, [this] {
                // If the ranks tab has not been made yet there is nothing to redraw, and it will
                // find the table loaded when it is.
                if (const auto ranks = panel_->tabGroup(ranksTab).as<RanksTab>()) ranks->membersArrived();
            });
        });
        panel->addTab<RanksTab>(ranksTab, table_);
        // The member list fetches what both tabs show, so it is made whichever tab comes first.
        panel->showTabContent(membersTab);
        // Comes second on purpose, after the member tab has been made. Any other value of showTab
        // leaves the members in view.
        if (params.showTab == ranksTab) panel->showTabContent(ranksTab);
    }

    std::shared_ptr<SharedTable> table_;
    TabPanel panel_;
};

const scenes::Entry<WingRoomScene> entry{allianceScenes::wingRoom};

}  // namespace
