/*
 * Shows the expedition's ranking panel and the board of past expeditions, and supplies the server
 * cards that the entry board draws too. The panel slides in first and asks for the ranking; when
 * the reply arrives it is copied into one shared constant record, from which both tabs are built.
 * Contest status comes from pvpMod: while the contest waits, scores are hidden and the bar is
 * split in half. Both tabs hang their time line on the panel's countdowns. The history board
 * stands alone, with a request of its own.
 */
#include "game/contest/screens/crossRealmRank.h"

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/globals.h"
#include "game/common/headCards.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/contest/model/crossRealmMod.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestPanels.h"
#include "game/contest/screens/rankPanel.h"
#include "game/contest/screens/rankPopups.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/listShadows.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/tabPanel.h"

namespace crossRealmRankDialog {
namespace {

using Rankings = std::shared_ptr<const ContestRankings>;
// The height around which the area tab arranges its banner, cards, bar and award grid; moving it
// moves them together, but not the buttons at the bottom.
constexpr double topY = 350;
/// The icons of the winning server's award.
constexpr double winnersIconSize = 120;

bool isWaiting() {
    return pvpMod::getActivityStatus() == ContestStatus::starting;
}

/// The tabs' "征战中 : " line; `onOver` runs when the time is up, or at once when none is left. The area tab
/// draws it on the dark banner, the personal tab on its paper box: each in the colours that read there.
enum class Backing { dark, paper };
void addCountdown(const Group& parent, Point place, rankPanel::EndCountdowns& countdowns, Backing backing,
                  std::function<void()> onOver) {
    const bool isDark = backing == Backing::dark;
    const auto label = uiMod::plainText({.parent = parent,
                                         .x = place.x,
                                         .y = place.y,
                                         .str = "征战中 : ",
                                         .size = 22,
                                         .color = isDark ? uiMod::palette::light : 10,
                                         .anchor = Anchor::right});
    const auto value = uiMod::plainText({.parent = parent,
                                         .x = place.x,
                                         .y = place.y,
                                         .size = 22,
                                         .color = isDark ? 6 : uiMod::palette::darkGreen,
                                         .anchor = Anchor::left});
    // Turns the running line into a closing word: the caption takes the text and a new colour, and
    // the time is blanked. onOver may be empty, as the personal tab passes none, so it is tested
    // before the call.
    const auto over = [label, value, onOver = std::move(onOver)](const char* text) {
        label->setText(text);
        label->fill = uiMod::getNewColorParams(8);
        value->setText("");
        if (onOver) onOver();
    };
    // count returns false when there is nothing to count down, and then the line is closed on the
    // spot. That covers a contest that has not begun as well as a finished one, which is why the
    // text depends on the status. In both cases onOver runs before this function returns.
    if (!countdowns.count(value, [over] { over("已结束"); })) over(isWaiting() ? "征战暂未开启" : "已结束");
}

// Draws the comparison once, without later updates. A missing server counts as a score of 0, so an
// empty list can be drawn too.
void scoreBar(const Group& parent, const std::vector<ContestServer>& servers, Point centre) {
    constexpr double length = 422;
    display::newImage(parent, "assets/unpack/progress_bar/bar_score_compare_frame.png", centre);
    const std::int64_t own = servers.size() > 0 ? servers[0].Score : 0;
    const std::int64_t other = servers.size() > 1 ? servers[1].Score : 0;
    // The shares add up to 1, so the two bars fill the length exactly: 0.6 gives 253.2 for green
    // and 168.8 for red. Before the start each side gets 211.
    const double ownShare = isWaiting() ? 0.5 : crossRealmMod::ownScoreShare(own, other);
    const auto green =
        display::newImage(parent, "assets/unpack/progress_bar/square_bar_green.png", {centre.x - length / 2, centre.y});
    // Anchored at the outer ends, green on the left and red on the right, the bars grow towards
    // each other and meet where the shares divide the length.
    green->anchorX = 0;
    green->xScale = length * ownShare / green->width();
    const auto red =
        display::newImage(parent, "assets/unpack/progress_bar/square_bar_red.png", {centre.x + length / 2, centre.y});
    red->anchorX = 1;
    red->xScale = length * (1 - ownShare) / red->width();
    imageMod::create(parent, "other", 2, "progressbar_location", centre);
}

class AreaTab : public tabPanel::TabContent {
public:
    void build(Rankings rankings, rankPanel::EndCountdowns* countdowns) {
        // The tab keeps the shared record, because its award button reads it after build has
        // returned.
        rankings_ = std::move(rankings);
        display::newImage(this, "assets/unpack/bg/cross_rank_top_bg.jpg", {HALF_W, topY});
        // The shared record is constant and also serves the other tab, so the servers are put in
        // order on a copy. From here on index 0 is the own server.
        auto servers = rankings_->ServerInfo;
        crossRealmMod::changeServerInfo(servers);
        std::vector<ServerCard> cards;
        for (std::size_t i = 0; i < std::min<std::size_t>(servers.size(), 2); ++i) {
            cards.push_back(
                serverCard(this, servers[i], i == 0, isWaiting(), {i == 0 ? 150.0 : SCREEN_W - 150.0, topY + 10}));
        }
        const auto versus = imageMod::create(this, "other", 2, "pvp_vs", {HALF_W, topY + 10});
        scoreBar(this, servers, {HALF_W, topY + 150});
        // Comes after the cards and the sign, since the callback greys them and may run during
        // this very call. Before the start and after the end the banner is thus grey from the
        // beginning.
        addCountdown(this, {HALF_W, topY - 130}, *countdowns, Backing::dark,
                     [cards, versus] { greyCards(cards, versus); });
        uiMod::strokeText({.parent = this, .x = HALF_W, .y = topY + 220, .str = "获胜奖励", .size = 26, .color1 = 6});
        const auto grid = widget::newScrollView({.parent = this,
                                                 .left = 0,
                                                 .top = topY + 250,
                                                 .width = SCREEN_W,
                                                 .height = 380,
                                                 .horizontalScrollDisabled = true});
        rankPopups::awardGrid(grid->content(), rankings_->ServerFirstAward, {HALF_W, 0}, 1, winnersIconSize);
        // Lays one shine over each award, in rows of three with cells 170 apart. Award 4 has
        // column 1 and row 1, so its shine stands at HALF_W and 230. These places repeat the
        // layout of awardGrid and must change along with it.
        for (std::size_t i = 0; i < rankings_->ServerFirstAward.size(); ++i) {
            const auto shine = sprNewMod::playSprite(grid->content(), "activity_award_effect",
                                                     {HALF_W + (double(i % 3) - 1) * 170, 60 + double(i / 3) * 170},
                                                     {.time = 1000ms, .loopCount = 0, .removeAtEnd = false});
            shine->setScale(1.5);
        }
        gameUiMod::createStoneButton(
            {.parent = this, .x = 170, .y = SCREEN_H - 120, .label = "贡献排行", .onRelease = [this] {
                 asked_.showContributions(this);
             }});
        gameUiMod::createStoneButton(
            {.parent = this, .x = SCREEN_W - 170, .y = SCREEN_H - 120, .label = "本场最佳奖励", .onRelease = [this] {
                 mvpAward();
             }});
    }

private:
    // Without awards the button does nothing. Otherwise the popup is sized from the number of
    // rows.
    void mvpAward() {
        if (rankings_->MvpAward.empty()) return;
        // The awards are copied into the callback, which runs after this method has returned.
        timer::after(this, 1ms, [awards = rankings_->MvpAward] {
            // The integer division rounds up to full rows of three: 4 awards give (4 + 2) / 3 = 2
            // rows and a height of 340, 3 awards give 1 row and 170. It must be done before the
            // conversion to double, or parts of rows would be counted.
            const double used = double((awards.size() + 2) / 3) * 170;
            rankPopups::popupOf("本场最佳奖励", used + 80, [awards, used](const Group& content) {
                // For two rows the box is 350 high and centred at 180, so it reaches from 5 to
                // 355; the note below it stands at 380, within the popup's 420.
                uiMod::createRegularNinePatchImage(
                    {.parent = content, .x = HALF_W, .y = 10 + used / 2, .width = 540, .height = used + 10});
                rankPopups::awardGrid(content, awards, {HALF_W, 0});
                uiMod::plainText({.parent = content,
                                  .x = HALF_W,
                                  .y = used + 40,
                                  .str = "获胜方积分最高的玩家即为全场最佳",
                                  .size = 20,
                                  .color = 10});
            });
        });
    }

    Rankings rankings_;
    // Belongs to this tab alone; the personal tab has its own and asks for different lists.
    rankPanel::AskedOnce asked_;
};

class PersonTab : public tabPanel::TabContent {
public:
    void build(Rankings rankings, rankPanel::EndCountdowns* countdowns) {
        // A reference that is used only while build runs. The record is not kept by this tab, so a
        // callback added here must not capture r without also holding rankings.
        const auto& r = *rankings;
        uiMod::createRegularNinePatchImage({.parent = this, .x = HALF_W, .y = 300, .width = 600, .height = 220});
        headMod::newRoleHead({.parent = this, .x = 100, .y = 290, .masterId = r.MasterId.value_or(1)});
        const bool waits = isWaiting();
        const auto line = [this](const std::string& text, double lineY, int color = 10) {
            uiMod::plainText({.parent = this,
                              .x = 180,
                              .y = lineY,
                              .str = text,
                              .size = 22,
                              .color = color,
                              .anchor = Anchor::left});
        };
        line(r.NickName, 220, 6);
        // While the contest waits, rank and score read as none, whatever the reply holds.
        // Afterwards a missing rank is shown as 0 and a missing score as 1000.
        line("个人排名 : " + (waits ? std::string("无") : std::to_string(r.RoleRank.value_or(0))), 260);
        line("个人积分 : " + (waits ? std::string("无") : std::to_string(r.RoleScore.value_or(1000))), 300);
        addCountdown(this, {300, 350}, *countdowns, Backing::paper, {});
        myWidget::textButton(
            {.parent = this, .x = 500, .y = 350, .text = "排名奖励", .size = 22, .scaleNum = 2, .onRelease = [this] {
                 asked_.showAwards(this, "排名奖励");
             }});
        addLiveRanking(r, waits);
    }

private:
    /// The whole contest's ranking as it stands, from the first place down; empty while the contest waits.
    void addLiveRanking(const ContestRankings& r, bool waits) {
        // The box, the title and the column heads are drawn in every state; only the rows depend
        // on the contest having begun.
        uiMod::createRegularNinePatchImage({.parent = this, .x = HALF_W, .y = 760, .width = 600, .height = 620});
        uiMod::strokeText({.parent = this, .x = HALF_W, .y = 480, .str = "实时排名", .size = 26, .color1 = 6});
        // The columns' centres, used for the heads and the rows alike. They line up because the
        // scroll view starts at the left edge of the screen, so its content uses the same
        // horizontal places.
        const std::array<double, 3> places{110, HALF_W, SCREEN_W - 110};
        const std::array<const char*, 3> heads{"排名", "名称", "积分"};
        for (std::size_t i = 0; i < 3; ++i)
            uiMod::strokeText({.parent = this, .x = places[i], .y = 520, .str = heads[i], .size = 22, .color1 = 7});
        const auto list = widget::newScrollView({.parent = this,
                                                 .left = 0,
                                                 .top = 545,
                                                 .width = SCREEN_W,
                                                 .height = 520,
                                                 .horizontalScrollDisabled = true});
        if (waits) return;
        double rowY = 40;
        // The place comes from the position in the list, not from a field of the row. The reply
        // must therefore be sorted from the best down, and players with equal scores still get
        // different numbers.
        int rank = 1;
        for (const auto& row : r.RolesLeaderboard) {
            // The player's own row is set off by colour 7 for place and name; the score has that
            // colour in every row.
            const bool isOwn = pvpMod::ifSelf(row.Rid);
            const int color = isOwn ? 7 : 10;
            // The first three places get a mark, the others a plain number.
            if (rank <= 3) {
                rankPopups::rankMark(list->content(), rank, {places[0], rowY});
            } else {
                uiMod::plainText(
                    {.parent = list->content(), .x = places[0], .y = rowY, .str = rank, .size = 24, .color = color});
            }
            uiMod::plainText({.parent = list->content(),
                              .x = places[1],
                              .y = rowY,
                              .str = "(" + std::to_string(row.Server) + "服)" + row.NickName,
                              .size = 22,
                              .color = color});
            uiMod::plainText(
                {.parent = list->content(), .x = places[2], .y = rowY, .str = row.Score, .size = 22, .color = 7});
            rowY += 70;
            ++rank;
        }
    }

    rankPanel::AskedOnce asked_;
};

class CrossRankPanel : public rankPanel::PanelObject {
public:
    // slideIn receives the task list and comes first, so the panel is moving before the reply is
    // there. The tabs, which need both the ranking and the countdowns, are built only in the
    // callback.
    void build(ContestTaskList tasks) {
        slideIn(std::move(tasks));
        pvpMod::getCrossRank(owned(this, [this](const ContestRankings& reply) {
            // The reply is known only by reference during the callback, while the tabs need it
            // longer. One shared copy spares each tab a copy of the whole ranking.
            const auto rankings = std::make_shared<const ContestRankings>(reply);
            const auto panel = tabPanel::createTabPanel({.parent = Group(this),
                                                         .tabCfg = {{"区   服", 22}, {"个   人", 22}},
                                                         .titleImg = "text_cross_rank",
                                                         .textPackIndex = 1,
                                                         .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                                         .isNotTopBg = true,
                                                         .closeListener = [this] { closeSelf(); }});
            // Tabs are numbered from 1, in the order of the captions in tabCfg; the area tab is
            // the one shown at first.
            panel->addTab<AreaTab>(1, rankings, countdowns());
            panel->addTab<PersonTab>(2, rankings, countdowns());
            panel->showTabContent(1);
        }));
    }
};

}  // namespace

std::vector<std::string> columnPieces(std::string_view name) {
    return common::cut(name, 2);
}

// Returns the card together with its backing. Picture, flag and score plate lie on the backing,
// the texts on the card itself, so greying the backing leaves the texts in colour. Places inside
// are relative to the card's centre.
ServerCard serverCard(const Group& parent, const ContestServer& server, bool isOwn, bool hidesScore, Point place) {
    const auto card = display::newGroup(parent, place);
    const auto backing = display::newGroup(card);
    // The own server's card takes the second style, the other server's the first.
    const int style = isOwn ? 2 : 1;
    display::newImage(backing, fmt::format("assets/unpack/box/cross_server_card_{}.png", style));
    imageMod::create(backing, "other", 2, fmt::format("cross_server_flag_{}", style), {0, -20});
    // The points' light colours stand on a dark text plate, not on the card's paper.
    display::newRect(backing, {0, 95}, {184, 34}, Color::black(0.6));
    if (isOwn) {
        uiMod::strokeText({.parent = card, .y = -95, .str = "本服", .size = 26, .color1 = 6});
    } else {
        uiMod::plainText(
            {.parent = card, .y = -95, .str = std::to_string(server.Server) + "服", .size = 26, .color = 8});
    }
    // The name runs downwards, one piece below the other at steps of 23: the first three stand at
    // -60, -37 and -14. A long name comes closer to the score plate, whose upper edge is at 78.
    double pieceY = -60;
    for (const auto& piece : columnPieces(server.Name)) {
        uiMod::strokeText({.parent = card, .y = pieceY, .str = piece, .size = 22, .color1 = 19});
        pieceY += 23;
    }
    // A hidden score is written as 0, so the line keeps its place before the start.
    uiMod::mulColorText({.parent = card,
                         .x = -70,
                         .y = 95,
                         .strs = {"积分 : ", std::to_string(hidesScore ? 0 : server.Score)},
                         .colors = {4, 6},
                         .size = 22});
    return {card, backing};
}

// Greys only the backings, so names, scores and a stamp placed on the card keep their colours.
// versus may be null, which leaves the sign as it is.
void greyCards(const std::vector<ServerCard>& cards, const Object& versus) {
    for (const auto& card : cards) card.backing->effect = display::Effect::grayscale;
    if (versus) versus->effect = display::Effect::grayscale;
}

Group newView(const ContestMap&, const ContestTaskList& tasks) {
    return display::make<CrossRankPanel>(globalGroup(), tasks);
}

}  // namespace crossRealmRankDialog

namespace crossRealmHistoryDialog {
namespace {

class HistoryBoard : public display::GroupObject {
public:
    void build() {
        gameUiMod::createBoardBg({.parent = Group(this),
                                  .bgImgPath = "assets/unpack/bg/scene_bg_5.jpg",
                                  .closeListener = [this] { closeSelf(); }});
        imageMod::create(this, "text", 1, "text_title_history", {HALF_W, 56});
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = 120,
                                       .width = SCREEN_W,
                                       .height = 920,
                                       .horizontalScrollDisabled = true});
        myWidget::addListShadows(list_);
        gameUiMod::createDialogLight(this, SCREEN_H - 60);
        // While the board slides, what lies above it takes no touch: a blocker as high as the screen rides on its top.
        above_ = uiMod::createTouchBlocker(Group(this), {HALF_W, -HALF_H});
        y = SCREEN_H;
        // Hidden on arrival; closeSelf shows it again for the way down.
        tween::to(Group(this), {.time = 300ms, .y = 0, .onComplete = [this] { above_->isVisible = false; }});
        // Asked only now because fill writes into list_, which must exist whenever the reply
        // comes.
        crossRealmMod::getHistoryBattle(owned(this, [this](const PastExpeditions& reply) { fill(reply); }));
    }

    // The blocker is shown before the board moves, so that the part of the screen it uncovers
    // takes no touch until the board is removed.
    void closeSelf() {
        above_->isVisible = true;
        tween::to(Group(this),
                  {.time = 300ms, .y = SCREEN_H, .onComplete = [self = Group(this)] { display::remove(self); }});
    }

private:
    // Adds one card for each past expedition, in the order of the reply. Cards are 200 high and
    // 220 apart: the first reaches from 10 to 210, the second from 230 to 430. An empty reply
    // leaves the list blank.
    void fill(const PastExpeditions& reply) {
        double cardY = 110;
        for (const auto& battle : reply.Result) {
            const auto card = display::newGroup(list_->content(), {HALF_W, cardY});
            uiMod::createRegularNinePatchImage({.parent = card, .width = 600, .height = 200});
            const auto side = [](const ContestServer& server) {
                return std::to_string(server.Server) + "服" + server.Name;
            };
            // The two sides are tested separately, so a record with one server still gets a card
            // with its left side filled.
            if (!battle.Servers.empty()) {
                uiMod::plainText({.parent = card,
                                  .x = -270,
                                  .y = -60,
                                  .str = side(battle.Servers[0]),
                                  .size = 24,
                                  .color = 6,
                                  .anchor = Anchor::left});
            }
            if (battle.Servers.size() > 1) {
                uiMod::plainText({.parent = card,
                                  .x = 270,
                                  .y = -60,
                                  .str = side(battle.Servers[1]),
                                  .size = 24,
                                  .color = 8,
                                  .anchor = Anchor::right});
            }
            imageMod::create(card, "other", 2, "pvp_vs", {0, -60})->setScale(0.6);
            uiMod::plainText({.parent = card, .y = -5, .str = "本场最佳 : ", .size = 22, .color = 10});
            uiMod::plainText({.parent = card,
                              .y = 30,
                              .str = "(" + std::to_string(battle.Mvp.Server) + "服)" + battle.Mvp.NickName,
                              .size = 22,
                              .color = 7});
            // Cuts at the last blank to drop the time of day: "day time" leaves "day". A text
            // without a blank is not shown at all.
            const auto blank = battle.CreatedAt.rfind(' ');
            if (blank != std::string::npos) {
                uiMod::plainText({.parent = card,
                                  .x = 270,
                                  .y = 75,
                                  .str = battle.CreatedAt.substr(0, blank),
                                  .size = 18,
                                  .color = 15,
                                  .anchor = Anchor::right});
            }
            cardY += 220;
        }
    }

    widget::ScrollView list_;
    // Held as a field because both the opening slide and closeSelf switch its visibility.
    Shape above_;
};

}  // namespace

Group newView() {
    return display::make<HistoryBoard>(globalGroup());
}

}  // namespace crossRealmHistoryDialog
