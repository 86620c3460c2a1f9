// The battle and spy reports of the open dungeon, ten to a page.
#include <fmt/format.h>

#include <map>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/common/armyFormation.h"
#include "game/common/battleDoors.h"
#include "game/common/goodsIcon.h"
#include "game/common/refreshRedPointMod.h"
#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/sceneNames.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/tabPanel.h"

namespace {

// Both the number asked for and the number taken off remaining_ per page, so the two must stay the
// same.
constexpr int pageSize = 10;
constexpr double listTop = 200;
constexpr double listHeight = 900;
constexpr double cardWidth = 600;
/// A spy card holds the formation at its own size, whose frame is 620 wide.
constexpr double spyCardWidth = 620;
constexpr double cardGap = 14;
/// The narrow list box under "more".
constexpr double moreHeight = 64;
constexpr Millis spyDelay = 300ms;
/// The guard levels of the spied guards, highest first.
constexpr int guardLevels[] = {45, 40, 35, 30, 25, 20, 15, 10, 5, 1};

std::string targetText(const std::string& name, int level) {
    return fmt::format("{}LV.{}", name, level);
}

// Worked out against the server's clock when the card is drawn; it is not refreshed while the card
// is on view.
std::string timeText(const std::string& reportTime) {
    return common::simplifyShowTime(reportTime, serverClock::now());
}

/// A tab of one kind of report: what is cached is drawn at once, the rest comes a page at a time.
template <class Report, class Page>
class ReportTab : public tabPanel::TabContent {
public:
    // Calls functions that the derived tab provides, so this work cannot be moved into the class's
    // constructor, where they are not yet available.
    void build() {
        list_ = widget::newScrollView({.parent = this,
                                       .x = HALF_W,
                                       .top = listTop,
                                       .width = SCREEN_W,
                                       .height = listHeight,
                                       .bottomPadding = cardGap,
                                       .horizontalScrollDisabled = true});
        // Lives in the scrolled content, so it moves with the cards. It stays hidden until
        // showMore finds it a place.
        more_ = display::newGroup(list_->content());
        imageMod::create(more_, "box", 1, "box_list")->setSize({cardWidth, moreHeight});
        imageMod::create(more_, "other", 1, "report_show_more");
        more_->isVisible = false;
        more_->onTap([this] { askMore(); });

        if (fetched()) {
            for (const auto& report : cached()) addCard(*report);
            const auto held = static_cast<int>(cached().size());
            if (held < total()) {
                // With 23 reports in all and 10 held, 13 remain, the same number that onPage would
                // have left after a first page of 10.
                remaining_ = total() - held;
                // The next page is asked for from the last cached report, so cached() must keep
                // the order in which the server sends them and must not be empty when fetched() is
                // true.
                lastId_ = cached().back()->Id;
                showMore();
            }
        } else {
            firstPage();
        }
    }

protected:
    // These functions join the tab to the lists, totals and flags in dungeonMod. That state is
    // kept outside the tab, so a tab built again draws its cards without a request.
    virtual bool fetched() const = 0;
    virtual void setFetched() = 0;
    virtual const Rows<Report>& cached() const = 0;
    virtual int total() const = 0;
    virtual void setTotal(int number) = 0;
    virtual void insert(const Report& report) = 0;
    virtual void ask(const dungeonData::Page& page, netProtocol::Callback<Page> onPage) = 0;
    virtual Group newCard(const Group& parent, const Report& report) = 0;
    /// How long the first page waits before it is asked for; the later pages are asked for at once.
    virtual Millis firstPageDelay() const { return {}; }

    void firstPage() {
        const auto askFirst = [this] {
            // No LastReportId is given, which is what sets the first page apart from the later
            // ones. The callback is bound to the tab, whose members it uses.
            ask({.NeedShowNum = pageSize}, owned(this, [this](const Page& page) { onPage(page, false); }));
        };
        // The timer belongs to the tab too. A delay of zero skips it altogether and asks
        // immediately.
        if (firstPageDelay() > Millis{}) return static_cast<void>(timer::after(this, firstPageDelay(), askFirst));
        askFirst();
    }

private:
    // Stores a page, draws it and decides whether there is more. The total is taken from the first
    // page alone; later pages only count remaining_ down.
    void onPage(const Page& page, bool isMorePage) {
        if (!isMorePage) {
            remaining_ = page.ReportNum;
            setTotal(page.ReportNum);
        }
        // An empty page stores nothing and does not set the flag, so the next opening asks the
        // server again. Otherwise the reports are inserted before the flag is set, so a set flag
        // goes with a filled cache.
        if (!page.ReportList.empty()) {
            for (const auto& report : page.ReportList) insert(report);
            setFetched();
            for (const auto& report : page.ReportList) addCard(report);
        }
        // remaining_ still counts the page that has just come. For 23 reports it goes 23, 13, 3:
        // the button appears after the first and second pages and not after the third. With
        // exactly 10 it never appears.
        if (remaining_ > pageSize) {
            // An empty page has no last report, so the earlier id is kept.
            if (!page.ReportList.empty()) lastId_ = page.ReportList.back().Id;
            remaining_ -= pageSize;
            showMore();
        }
    }

    void askMore() {
        // Hidden while the request is under way, so a second tap cannot ask for the same page
        // twice. It comes back through showMore if reports remain.
        more_->isVisible = false;
        musicMod::play(sounds::commonClick);
        ask({.NeedShowNum = pageSize, .LastReportId = lastId_},
            owned(this, [this](const Page& page) { onPage(page, true); }));
    }

    // Puts a card below the last one. Cards are placed by their centre, so half the measured
    // height is added: a first card of 170 is centred at 14 + 85 = 99 and ends at 184, and a
    // following one of 330 is centred at 363 and ends at 528.
    void addCard(const Report& report) {
        const auto card = newCard(list_->content(), report);
        const double height = card->contentBounds().height();
        card->setPosition({HALF_W, bottom_ + cardGap + height / 2});
        bottom_ += cardGap + height;
    }

    // bottom_ is left alone here, so the next page's first card takes the place where the button
    // stood. The button is brought to the front because cards added since would otherwise lie over
    // it.
    void showMore() {
        more_->setPosition({HALF_W, bottom_ + cardGap + 30});
        more_->isVisible = true;
        more_->toFront();
    }

    widget::ScrollView list_;
    Group more_;
    // Lower edge of the last card in the scrolled content.
    double bottom_ = 0;
    // Reports not yet received, once onPage has taken off the current page.
    int remaining_ = 0;
    // The report after which the next page begins.
    WireId lastId_;
};

using FightTab = ReportTab<DungeonFightReport, dungeonData::FightReportPage>;
using SpyTab = ReportTab<DungeonSpyReport, dungeonData::SpyReportPage>;

// The player's battles in the dungeon, with losses, result, replay and rewards.
class BattleReportDialog : public FightTab {
    bool fetched() const override { return dungeonMod::getHasGetFightReport(); }
    void setFetched() override { dungeonMod::setHasGetFightReport(true); }
    const Rows<DungeonFightReport>& cached() const override { return dungeonMod::getDungeonFightReportList(); }
    int total() const override { return dungeonMod::getFightReportNum(); }
    void setTotal(int number) override { dungeonMod::setFightReportNum(number); }
    void insert(const DungeonFightReport& report) override { dungeonMod::insertNewDungeonFightReport(report); }
    void ask(const dungeonData::Page& page, netProtocol::Callback<dungeonData::FightReportPage> onPage) override {
        dungeonData::request_11331(page, std::move(onPage));
    }

    Group newCard(const Group& parent, const DungeonFightReport& report) override {
        const auto rewards = report.Rewards.empty() ? Awards{} : goodsMod::parseAwards(report.Rewards);
        // Depends on the parsed awards, not on the raw field, so rewards that yield no award leave
        // a low card without an empty strip.
        const double height = rewards.empty() ? 170 : 330;
        const auto card = display::newGroup(parent);
        imageMod::create(card, "box", 1, "box_list")->setSize({cardWidth, height});
        const double top = -height / 2;
        const double left = -cardWidth / 2 + 30;
        uiMod::plainText({.parent = card,
                          .x = left,
                          .y = top + 32,
                          .str = report.IsAttacker >= 1 ? "攻打" : "防守",
                          .size = 24,
                          .color = 11,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = card,
                          .x = left + 70,
                          .y = top + 32,
                          .str = targetText(report.TargetName, report.TargetLevel),
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = card,
                          .x = cardWidth / 2 - 30,
                          .y = top + 32,
                          .str = timeText(report.ReportTime),
                          .size = 18,
                          .color = 10,
                          .anchor = Anchor::right});
        uiMod::plainText({.parent = card,
                          .x = left,
                          .y = top + 82,
                          .str = fmt::format("我方战损 : -{}", report.ADeadNum),
                          .size = 20,
                          .color = 9,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = card,
                          .x = left,
                          .y = top + 118,
                          .str = fmt::format("敌方战损 : -{}", report.DDeadNum),
                          .size = 20,
                          .color = 7,
                          .anchor = Anchor::left});
        // A report without a result gets no mark at all, which differs from a result of 0, shown
        // as a loss.
        if (report.IsWinner) {
            imageMod::create(card, "other", 1, *report.IsWinner > 0 ? "report_win" : "report_lose", {10, top + 96});
        }
        myWidget::textButton({.parent = card,
                              .x = cardWidth / 2 - 100,
                              .y = top + 100,
                              .text = "播   放",
                              .onRelease = [historyId = report.HistoryId] {
                                  // A report without a recorded battle keeps its button, but a tap
                                  // does nothing.
                                  if (!historyId.empty()) {
                                      gameUiMod::showBattleDialog(historyId, enums::battleType::WM_RESOURCE_BATTLE);
                                  }
                              }});
        if (!rewards.empty()) addRewards(card, rewards, top + 160);
        return card;
    }

    // Takes the part of the card from 160 below its top: the heading, the cells 70 lower and their
    // names another 60 down, at 290 of the card's 330.
    static void addRewards(const Group& card, const Awards& rewards, double top) {
        uiMod::plainText({.parent = card,
                          .x = -cardWidth / 2 + 30,
                          .y = top,
                          .str = "战斗奖励 : ",
                          .size = 20,
                          .color = 10,
                          .anchor = Anchor::left});
        // Cells of 90 stand 110 apart from -220 onwards, so the fifth is at 220 and ends at 265,
        // inside the card's edge at 300.
        double x = -cardWidth / 2 + 80;
        for (const auto& award : rewards) {
            goodsMod::addAwardCell({.parent = card,
                                    .x = x,
                                    .y = top + 70,
                                    .goods = award,
                                    .size = 90,
                                    .nameAt = {0, 60},
                                    .nameSize = 17,
                                    .nameColor = 10});
            x += 110;
        }
    }
};

// The results of spying: the guards counted by level in two columns, and under them the formation
// that was seen.
class SpyReportDialog : public SpyTab {
    bool fetched() const override { return dungeonMod::getHasGetSpyReport(); }
    void setFetched() override { dungeonMod::setHasGetSpyReport(true); }
    const Rows<DungeonSpyReport>& cached() const override { return dungeonMod::getDungeonSpyReportList(); }
    int total() const override { return dungeonMod::getSpyReportNum(); }
    void setTotal(int number) override { dungeonMod::setSpyReportNum(number); }
    void insert(const DungeonSpyReport& report) override { dungeonMod::insertNewDungeonSpyReport(report); }
    void ask(const dungeonData::Page& page, netProtocol::Callback<dungeonData::SpyReportPage> onPage) override {
        dungeonData::request_11332(page, std::move(onPage));
    }
    // Counts only when nothing is cached, since cached reports are drawn without calling
    // firstPage.
    Millis firstPageDelay() const override { return spyDelay; }

    Group newCard(const Group& parent, const DungeonSpyReport& report) override {
        const auto levels = guardsByLevel(report);
        // Two levels share a line, so five levels need three lines. The division is done in
        // double, as whole numbers would drop the odd one.
        const double lines = std::ceil(static_cast<double>(levels.size()) / 2);
        // The formation is drawn at its own size, its frame as wide as the card.
        constexpr double formationHeight = 540;
        constexpr double width = spyCardWidth;
        // Five levels give 90 + 102 + 540 = 732; without any guards the card is 630 high.
        const double height = 90 + 34 * lines + formationHeight;
        const auto card = display::newGroup(parent);
        uiMod::createRegularNinePatchImage({.parent = card, .width = width, .height = height});
        const double top = -height / 2;
        imageMod::create(card, "box", 1, "dungeon_report_head", {0, top + 30})->setSize({width - 16, 48});
        const double left = -width / 2 + 30;
        uiMod::strokeText({.parent = card,
                           .x = left,
                           .y = top + 30,
                           .str = fmt::format("{}(x:{} y:{})", targetText(report.TargetName, report.TargetLevel),
                                              report.TargetX, report.TargetY),
                           .size = 20,
                           .color1 = 13,
                           .anchor = Anchor::left});
        uiMod::strokeText({.parent = card,
                           .x = width / 2 - 30,
                           .y = top + 30,
                           .str = timeText(report.ReportTime),
                           .size = 18,
                           .anchor = Anchor::right});
        for (std::size_t index = 0; index < levels.size(); ++index) {
            const auto& [level, count] = levels[index];
            uiMod::plainText({.parent = card,
                              .x = left + (index % 2 == 0 ? 0 : width / 2),
                              .y = top + 80 + 34 * static_cast<double>(index / 2),
                              .str = fmt::format("{}级侍卫 : {}", level, count),
                              .size = 20,
                              .color = 10,
                              .anchor = Anchor::left});
        }
        Formation formation;
        // The report's slots are a type of their own, so they are turned into formation slots in
        // the order type, number, position.
        for (const auto& slot : report.ArmyInfo) formation.push_back({slot.Type, slot.Num, slot.Pos});
        const auto view = gameUiMod::createArmyFormation({.parent = card, .formation = formation, .txtType = 2});
        // The shift by -HALF_W brings the point at HALF_W in the formation's own coordinates to
        // the card's centre. Downwards it moves with the number of guard lines, so the two do not
        // overlap.
        view->setPosition({-HALF_W, top + 70 + 34 * lines});
        return card;
    }

    /// The spied guards summed by the unlock level of their type, highest first.
    static std::vector<std::pair<int, std::int64_t>> guardsByLevel(const DungeonSpyReport& report) {
        std::map<int, std::int64_t> sums;
        for (const auto& [type, count] : report.DiscipleData) {
            // Several types may unlock at the same level, and their counts are added together. A
            // type without a configuration row is skipped.
            if (const auto row = logicMod::getDiscipleCfg(type)) sums[row->UnlockLevel] += count;
        }
        std::vector<std::pair<int, std::int64_t>> levels;
        // Walking the fixed list gives the order from high to low, where the map alone would run
        // upwards. A level that is not listed is left out of the result.
        for (const int level : guardLevels) {
            if (sums.contains(level)) levels.emplace_back(level, sums.at(level));
        }
        return levels;
    }
};

// Holds the two report tabs in an overlay. Closing it refreshes the red marks and then slides the
// overlay down.
class DungeonReportScene : public scenes::Scene {
    void create() override {
        const auto panel = tabPanel::createTabPanel(
            {.parent = this, .tabCfg = {{"侦   查"}, {"报   告"}}, .titleImg = "text_title_mail", .closeListener = [] {
                 refreshRedPointMod::reflashAllRedBall();
                 scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
             }});
        // The numbers follow the order of the titles in tabCfg: 1 is spying and 2 is battles. Both
        // tabs are added before the first is shown.
        panel->addTab<SpyReportDialog>(1);
        panel->addTab<BattleReportDialog>(2);
        panel->showTabContent(1);
    }
};

}  // namespace

// Ties the scene to the name in dungeonScenes::reports, by which other code opens it.
const scenes::Entry<DungeonReportScene> entry{dungeonScenes::reports};
