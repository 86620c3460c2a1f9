/*
 * Builds the contest's ranking panel, which slides in with one tab for the running contest and one
 * for the last. Each tab gets its rankings through a callback and then builds two small tabs,
 * personal and alliance, which share a single constant copy of the reply. A current small tab puts
 * the player's own box and a countdown above a list of two folding sections, while a history small
 * tab is a plain scrolling table. The panel passes its countdowns and a closing callback down
 * through the current tab, so they must be in place before any reply arrives. When no contest is
 * running, nothing is requested and a null rankings pointer leads to the empty view.
 */
#include "core/common/dates.h"
#include "core/globals.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/flagMod.h"
#include "game/common/headCards.h"
#include "game/common/smallWidgets.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestPanels.h"
#include "game/contest/screens/rankPanel.h"
#include "game/contest/screens/rankPopups.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/scrollView.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/accordion.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/smallTabPanel.h"
#include "ui/widgets/tabPanel.h"

namespace {

// Middle of the own box: with its height of 200 it reaches from 220 to 420, and its lines are
// placed as offsets from here.
constexpr double boxY = 320;
// Upper edge of the folding list, 60 below the own box's lower edge at 420.
constexpr double listTop = 480;
/// Where the own box's lines start.
constexpr double boxTextX = 170;

using Rankings = std::shared_ptr<const ContestRankings>;

/// "争霸中 : " and the time left, counted on the contest's ticks from what was left when it was built.
void addCountdown(const Group& parent, Point place, rankPanel::EndCountdowns& countdowns) {
    uiMod::plainText({.parent = parent,
                      .x = place.x,
                      .y = place.y,
                      .str = "争霸中 : ",
                      .size = 20,
                      .color = 10,
                      .anchor = Anchor::left});
    // Created without text: either the countdown or the fallback below has to fill it.
    const auto value = uiMod::plainText({.parent = parent,
                                         .x = place.x + 90,
                                         .y = place.y,
                                         .size = 20,
                                         .color = uiMod::palette::darkGreen,
                                         .anchor = Anchor::left});
    // One callback serves two cases: it is handed to the countdown, and it runs at once when
    // count() reports failure, so the value doesn't stay blank. The text handle is captured by
    // copy because the countdown may use it after this function has returned.
    const auto notOpen = [value] { value->setText("未开启"); };
    if (!countdowns.count(value, notOpen)) notOpen();
}

// Only a missing number gives "无"; a zero is a real value and shows as "0".
std::string orNone(const std::optional<std::int64_t>& number) {
    return number ? std::to_string(*number) : "无";
}

// One half of the current tab, personal or alliance as isAlliance_ says. Both halves are built
// from the same reply, each reading its own fields of it.
class CurrentSmallTab : public tabPanel::TabContent {
public:
    // Rankings may be null, which gives the empty view and leaves countdowns untouched. With
    // rankings present, countdowns is dereferenced and must not be null.
    void build(Rankings rankings, bool isAlliance, rankPanel::EndCountdowns* countdowns,
               std::function<void()> closePanel) {
        rankings_ = std::move(rankings);
        isAlliance_ = isAlliance;
        // Kept for showAllAwards, so the awards button goes by the status at build time even if
        // the contest ends while the panel is open. An unknown status counts as closed.
        statusAtBuild_ = pvpMod::getActivityStatus().value_or(ContestStatus::closed);
        if (!rankings_) {
            gameUiMod::createNullViewTips(this, 32);
            return;
        }
        addOwnBox(*countdowns, std::move(closePanel));
        addSections();
    }

private:
    void addOwnBox(rankPanel::EndCountdowns& countdowns, std::function<void()> closePanel) {
        uiMod::createRegularNinePatchImage({.parent = this, .x = HALF_W, .y = boxY, .width = 600, .height = 200});
        if (!isAlliance_) {
            addRoleBox();
        } else {
            addAllianceBox(std::move(closePanel));
        }
        // The fourth line of the box, at 370, below the three of addBoxLines at 250, 290 and 330.
        addCountdown(this, {boxTextX, boxY + 50}, countdowns);
    }

    /// The box's three lines beside its picture: a name, a rank and a score.
    void addBoxLines(const std::string& name, int nameColor, const std::string& rank, const std::string& score) {
        // Each row holds text, offset from boxY, size and colour. The texts are references to this
        // method's parameters, so the array must not outlive the call.
        const std::array<std::tuple<const std::string&, double, int, int>, 3> rows{
            {{name, -70, 24, nameColor}, {rank, -30, 20, 10}, {score, 10, 20, 10}}};
        for (const auto& [text, offset, size, color] : rows) {
            uiMod::plainText({.parent = this,
                              .x = boxTextX,
                              .y = boxY + offset,
                              .str = text,
                              .size = size,
                              .color = color,
                              .anchor = Anchor::left});
        }
    }

    void addRoleBox() {
        const auto& r = *rankings_;
        // Without a MasterId the head is left out, while the three lines keep their places.
        if (r.MasterId) headMod::newRoleHead({.parent = this, .x = 90, .y = boxY, .masterId = *r.MasterId});
        const std::string name =
            r.NickName.empty()
                ? ""
                : rankPopups::rankedName({.NickName = r.NickName, .AllianceShortName = r.AllianceShortName});
        addBoxLines(name, 6, "个人排名 : " + (r.RoleRank ? std::to_string(*r.RoleRank) : "无"),
                    "个人积分 : " + orNone(r.RoleScore));
    }

    /// The alliance's flag and standing, with its members' contributions, or the way to join one.
    void addAllianceBox(std::function<void()> closePanel) {
        // The flag id decides the picture and which button appears; the alliance name decides the
        // wording and colour of the first line.
        const auto& r = *rankings_;
        const bool hasAlliance = !r.AllianceName.empty();
        // Both possible buttons take the same spot, so a box may make only one of them.
        const auto button = [this](const char* text, std::function<void()> onRelease) {
            myWidget::textButton({.parent = this,
                                  .x = 470,
                                  .y = boxY + 60,
                                  .text = text,
                                  .size = 22,
                                  .scaleNum = 2,
                                  .onRelease = std::move(onRelease)});
        };
        if (r.AllianceFlagId) {
            flagMod::create(
                {.parent = this, .x = 90, .y = boxY - 20, .id = *r.AllianceFlagId, .ifMove = true, .sizeId = 5});
            button("贡献排行", [this] { asked_.showContributions(this); });
        } else {
            // Captures a copy of the callback and not the tab, because the button goes away with
            // the panel it closes. After closePanel() nothing captured is used, which must stay so
            // if steps are added here.
            button("加入联盟", [closePanel] {
                closePanel();
                allianceMod::unorganizedScene.show(
                    {}, {.effect = scenes::Effect::fromBottom, .time = 400ms, .isModal = true});
            });
        }
        addBoxLines(hasAlliance ? "(" + r.AllianceShortName + ")" + r.AllianceName : "未加入联盟", hasAlliance ? 6 : 8,
                    "联盟排名 : " + (r.AllianceRank ? std::to_string(*r.AllianceRank) : "无"),
                    "联盟积分 : " + orNone(r.AllianceScore));
    }

    /// A folding section's header bar, with its title, the note on when awards come, and its arrow.
    Group sectionHeader(const std::string& title, bool withNote) {
        // Made without a parent, since addSections hands it to the list as an item's header.
        const auto group = display::newGroup();
        imageMod::create(group, "box", 2, "box_list")->setScale(1, 0.5);
        uiMod::strokeText({.parent = group, .x = -260, .str = title, .size = 24, .color1 = 6, .anchor = Anchor::left});
        if (withNote)
            uiMod::plainText({.parent = group,
                              .x = -100,
                              .str = "(*奖励在赛事结束后邮件发放)",
                              .size = 18,
                              .color = 10,
                              .anchor = Anchor::left});
        const auto arrow = imageMod::create(group, "other", 1, "arrow_down", {260, 0});
        // The place in arrows_ is the order of the calls: the first header made gets index 0, the
        // second index 1. The flip calls in addSections count on this.
        arrows_.push_back(arrow);
        return group;
    }

    /// The live ranking's first three, and the button to the whole of it.
    Group liveSection() const {
        const auto& r = *rankings_;
        const auto& leaders = isAlliance_ ? r.AlliancesLeaderboard : r.RolesLeaderboard;
        const auto live = display::newGroup();
        for (const auto& [column, x] :
             std::array<std::pair<const char*, double>, 3>{{{"排名", -200}, {"名称", 0}, {"积分", 200}}}) {
            uiMod::strokeText({.parent = live, .x = x, .y = 60, .str = column, .size = 22, .color1 = 7});
        }
        // Fewer than three standings give fewer rows, and none leaves just the column heads. Rows
        // lie at 120, 190 and 260, clear of the button at 340.
        for (std::size_t i = 0; i < std::min<std::size_t>(3, leaders.size()); ++i) {
            const double rowY = 120 + 70 * double(i);
            rankPopups::rankMark(live, int(i) + 1, {-200, rowY});
            uiMod::plainText(
                {.parent = live, .y = rowY, .str = rankPopups::rankedName(leaders[i]), .size = 22, .color = 10});
            uiMod::strokeText({.parent = live, .x = 200, .y = rowY, .str = leaders[i].Score, .size = 22, .color1 = 6});
        }
        const auto title = isAlliance_ ? std::string("联盟") : std::string("个人");
        // The lambda copies the title and the whole leaderboard, although leaders is a reference
        // here, so the button depends on neither the tab nor rankings_.
        myWidget::textButton(
            {.parent = live, .y = 340, .text = "查看详细", .size = 22, .scaleNum = 2, .onRelease = [title, leaders] {
                 rankPopups::showDetailedRanking(title, leaders);
             }});
        return live;
    }

    /// The first place's awards, and the button to every place's.
    Group awardSection() {
        const auto& r = *rankings_;
        const auto awards = display::newGroup();
        uiMod::strokeText({.parent = awards, .y = 50, .str = "第1名", .size = 24, .color1 = 6});
        const auto& first = isAlliance_ ? r.AllianceFirstAward : r.RoleFirstAward;
        // The grid returns the height it took, and the button moves down by it: a grid of 150 puts
        // the button at 250.
        const double used = rankPopups::awardGrid(awards, first, {0, 60});
        // No first-place award means no button either, so the section then holds little more than
        // its title.
        if (!first.empty()) {
            myWidget::textButton({.parent = awards,
                                  .y = 100 + used,
                                  .text = "查看所有奖励",
                                  .size = 22,
                                  .scaleNum = 2.4,
                                  .onRelease = [this] { showAllAwards(); }});
        }
        return awards;
    }

    void addSections() {
        // Placed by its middle: 480 + 290 = 770, so with a height of 580 the list covers 480 to
        // 1060.
        const auto list =
            myWidget::newListView({.parent = this, .x = HALF_W, .y = listTop + 290, .width = SCREEN_W, .height = 580});
        const auto live = liveSection();
        const auto awards = awardSection();
        // The live header has to be made before the award header, as this order fixes their
        // indexes in arrows_.
        const auto liveHeader = sectionHeader(isAlliance_ ? "联盟实时排名" : "实时排名", false);
        const auto awardHeader = sectionHeader("排名奖励", true);
        liveHeader->setPosition(HALF_W, 40);
        live->setPosition(HALF_W, 40);
        awardHeader->setPosition(HALF_W, 120);
        awards->setPosition(HALF_W, 120);
        // Turns the arrow of the open section upwards and all others down. The index counts from
        // 0, and one that matches no arrow, such as the 9 of the close listeners, turns them all
        // down.
        const auto flip = [this](std::size_t open) {
            for (std::size_t i = 0; i < arrows_.size(); ++i) arrows_[i]->rotation = i == open ? 180 : 0;
        };
        list->insertItems({{.header = liveHeader,
                            .detail = live,
                            .openListener = [flip] { flip(0); },
                            .closeListener = [flip] { flip(9); }},
                           {.header = awardHeader,
                            .detail = awards,
                            .openListener = [flip] { flip(1); },
                            .closeListener = [flip] { flip(9); }}});
        // Sections count from 1 for showSubItem, unlike the arrow indexes. The tap handler holds a
        // bare pointer to the list, because the header sits inside that list and an owning handle
        // would let the two keep each other alive.
        for (int section = 1; section <= 2; ++section) {
            // The click is the player's: the list also opens and closes its sections by itself.
            (section == 1 ? liveHeader : awardHeader)->onTap([list = list.get(), section] {
                musicMod::play(sounds::click);
                list->showSubItem(section);
                return true;
            });
        }
        list->showSubItem(1, true);
        // Set by hand, so the arrow is right whether or not the opening call above runs the open
        // listener.
        arrows_[0]->rotation = 180;
    }

    void showAllAwards() {
        const std::string title = isAlliance_ ? "联盟排名奖励" : "个人排名奖励";
        // A contest that was closed at build time shows the dialog with an empty award list and
        // sends no request.
        if (statusAtBuild_ == ContestStatus::closed) return rankPopups::showRankAwards(title, {});
        asked_.showAwards(this, title, isAlliance_);
    }

    // Clears the arrows before the base class releases the tab. A list listener that still fires
    // afterwards loops over nothing.
    void release() override {
        arrows_.clear();
        TabContent::release();
    }

    // Shared with the sibling small tab and constant, so neither can change what the other shows.
    // Null when no contest was running.
    Rankings rankings_;
    bool isAlliance_ = false;
    ContestStatus statusAtBuild_{};
    // Index 0 is the live section's arrow, index 1 the award section's.
    std::vector<Image> arrows_;
    rankPanel::AskedOnce asked_;
};

// Waits for the current rankings and then creates the personal and alliance small tabs; without a
// contest it creates them at once with null rankings.
class CurrentTab : public tabPanel::TabContent {
public:
    void build(rankPanel::EndCountdowns* countdowns, std::function<void()> closePanel) {
        // Both are stored because the small tabs that need them are created in the reply's
        // callback, after build's own arguments are gone.
        countdowns_ = countdowns;
        closePanel_ = std::move(closePanel);
        // A request needs both a running status and an activity id; lacking either, the small tabs
        // show the empty view.
        if (pvpMod::getActivityStatus() == ContestStatus::running && pvpMod::getActivityId()) {
            pvpMod::getCurrentRank(owned(this, [this](const ContestRankings& reply) {
                // The reply is only a reference within the callback, so it is copied once into
                // shared ownership for both small tabs.
                addSmallTabs(std::make_shared<const ContestRankings>(reply));
            }));
        } else {
            addSmallTabs(nullptr);
        }
    }

private:
    void addSmallTabs(Rankings rankings) {
        const auto tabs = display::make<smallTabPanel::SmallTabGroupObject>(
            this, smallTabPanel::SmallTabOptions{.tabCfg = {{"个   人"}, {"联   盟"}}});
        for (const bool isAlliance : {false, true}) {
            // Index 1 is personal and 2 is alliance, matching the order of the captions. The
            // callback is copied and not moved, since both rounds of the loop need it.
            tabs->addTab<CurrentSmallTab>(isAlliance ? 2 : 1, rankings, isAlliance, countdowns_, closePanel_);
        }
        tabs->showTabContent(1);
    }

    // Drops this tab's copy of the closing callback, which holds a bare pointer to the panel.
    void release() override {
        closePanel_ = nullptr;
        TabContent::release();
    }

    // Not owned: it comes from the panel and is merely passed on to the small tabs.
    rankPanel::EndCountdowns* countdowns_ = nullptr;
    std::function<void()> closePanel_;
};

class HistorySmallTab : public tabPanel::TabContent {
public:
    // The rankings must not be null here, unlike in CurrentSmallTab; HistoryTab creates this tab
    // only once it has a reply. An empty leaderboard leaves the heads above an empty scroll view.
    void build(std::shared_ptr<const ContestRankings> rankings, bool isAlliance) {
        std::array<const char*, 3> heads{"排名", isAlliance ? "联盟" : "玩家", "积分"};
        const std::array<double, 3> places{90, HALF_W, SCREEN_W - 100};
        for (std::size_t i = 0; i < 3; ++i) {
            uiMod::strokeText({.parent = this, .x = places[i], .y = 230, .str = heads[i], .size = 22, .color1 = 7});
        }
        const auto list = widget::newScrollView({.parent = this,
                                                 .left = 0,
                                                 .top = 260,
                                                 .width = SCREEN_W,
                                                 .height = 820,
                                                 .horizontalScrollDisabled = true});
        const auto& rows = isAlliance ? rankings->AlliancesLeaderboard : rankings->RolesLeaderboard;
        // Middle of the next row. Steps of 140 and 110 leave a gap of 10 between rows 130 and 100
        // high: the first five rows lie at 70, 210, 350, 490 and 600.
        double rowY = 70;
        int rank = 1;
        // The rank is counted from the position and not read from the row, so the reply must list
        // the best first.
        for (const auto& row : rows) {
            const bool isTop = rank <= 3;
            addRow(list->content(), {HALF_W, rowY}, row, rank, isAlliance);
            rowY += isTop ? 140 : 110;
            ++rank;
        }
    }

private:
    /// One standing of the last contest: the first three stand taller, with a larger score.
    static void addRow(const Group& content, Point place, const ContestStanding& row, int rank, bool isAlliance) {
        const bool isTop = rank <= 3;
        const auto group = display::newGroup(content, place);
        uiMod::createRegularNinePatchImage({.parent = group, .width = 600, .height = isTop ? 130 : 100});
        rankPopups::rankMark(group, rank, {-230, 0}, "ally_rank_");
        addNames(group, row, isAlliance);
        uiMod::strokeText({.parent = group,
                           .x = 210,
                           .str = logicMod::transNumToLong(double(row.Score)),
                           .size = isTop ? 28 : 22,
                           .color1 = 6});
    }

    /// An alliance by its flag, name and leader; a player by the head, name and alliance.
    static void addNames(const Group& group, const ContestStanding& row, bool isAlliance) {
        // A missing flag or master id falls back to picture 1, so every row has something at its
        // left.
        if (isAlliance) {
            flagMod::create(
                {.parent = group, .x = -150, .id = row.AllianceFlagId.value_or(1), .ifMove = true, .sizeId = 4});
            uiMod::plainText({.parent = group,
                              .x = -100,
                              .y = -16,
                              .str = "(" + row.AllianceShortName + ")" + row.AllianceName,
                              .size = 22,
                              .color = 10,
                              .anchor = Anchor::left});
            uiMod::plainText({.parent = group,
                              .x = -100,
                              .y = 18,
                              .str = "盟主 : " + row.AllianceLeader,
                              .size = 18,
                              .color = 10,
                              .anchor = Anchor::left});
        } else {
            headMod::newRoleHead({.parent = group, .x = -150, .masterId = row.MasterId.value_or(1)})->setScale(0.6);
            // A player without an alliance has no second line, so the name moves from -16 to the
            // row's middle.
            uiMod::plainText({.parent = group,
                              .x = -100,
                              .y = row.AllianceName.empty() ? 0 : -16,
                              .str = rankPopups::rankedName(row),
                              .size = 22,
                              .color = 10,
                              .anchor = Anchor::left});
            if (!row.AllianceName.empty()) {
                uiMod::plainText({.parent = group,
                                  .x = -100,
                                  .y = 18,
                                  .str = "联盟 : " + row.AllianceName,
                                  .size = 18,
                                  .color = 10,
                                  .anchor = Anchor::left});
            }
        }
    }
};

// Asks for the last contest's rankings whatever the present status, and stays without small tabs
// until the reply comes.
class HistoryTab : public tabPanel::TabContent {
public:
    void build() {
        pvpMod::getHistoryRank(owned(this, [this](const ContestRankings& reply) {
            const auto rankings = std::make_shared<const ContestRankings>(reply);
            const auto tabs = display::make<smallTabPanel::SmallTabGroupObject>(
                this, smallTabPanel::SmallTabOptions{.tabCfg = {{"个   人"}, {"联   盟"}}});
            tabs->addTab<HistorySmallTab>(1, rankings, false);
            tabs->addTab<HistorySmallTab>(2, rankings, true);
            tabs->showTabContent(1);
        }));
    }
};

// The dialog itself: slides in, then puts the two tabs into a tab panel and opens the current one.
class HegemonyRankPanel : public rankPanel::PanelObject {
public:
    void build(ContestTaskList tasks) {
        slideIn(std::move(tasks));
        const auto panel = tabPanel::createTabPanel({.parent = Group(this),
                                                     .tabCfg = {{"当   前", 22}, {"上届排名", 22}},
                                                     .titleImg = "text_hegemony_rank",
                                                     .textPackIndex = 3,
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_1.jpg",
                                                     .isNotTopBg = true,
                                                     .closeListener = [this] { closeSelf(); }});
        // The current tab alone gets the countdowns and a way to close the panel, for its alliance
        // button that leads to another scene.
        panel->addTab<CurrentTab>(1, countdowns(), [this] { closeSelf(); });
        panel->addTab<HistoryTab>(2);
        panel->showTabContent(1);
    }
};

}  // namespace

namespace hegemonyRankDialog {

// The map is ignored; the parameter only fits the caller's signature. The tasks are copied into
// the panel, which is attached to the global group.
Group newView(const ContestMap&, const ContestTaskList& tasks) {
    return display::make<HegemonyRankPanel>(globalGroup(), tasks);
}

}  // namespace hegemonyRankDialog
