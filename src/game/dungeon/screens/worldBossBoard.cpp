/*
 * Shows the world boss activity and its awards as two screens that slide up from below. The board
 * takes its activity from worldBossMod, makes a card for each boss and rebuilds or removes cards
 * as events arrive, while each card listens for its own boss's appearance and fight. Following a
 * card moves to the world map and then closes the board through a callback. Closing ends the
 * listening of the board and its cards before the slide, since they stay on display until it
 * finishes. The award screen is built once from the lists it is given and listens to nothing.
 */
#include "game/dungeon/sceneNames.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/event/listening.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/activityBoard.h"
#include "game/common/convertMod.h"
#include "game/common/goodsIcon.h"
#include "game/common/smallWidgets.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBossFight.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/screens/worldBossUi.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsMod.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/model/marchRtUtils.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabPanel.h"

namespace {

using enums::fightStatus;

constexpr int emptyListTip = 34;
constexpr double cardWidth = 280;
constexpr double cardHeight = 300;
constexpr Millis slideTime = 300ms;
constexpr int glowingLevel = 4;

// Both conditions count: a boss marked as shown stays hidden until its start time, and a start
// time that has passed does not reveal one whose Show is not 1.
bool hasAppeared(const WorldBoss& boss) {
    return common::dateToSec(boss.StartTime) <= serverClock::now() && boss.Show == 1;
}

// The callback holds the view, so it stays alive until the slide is over and it can remove itself.
void slideAwayAndRemove(const Group& view) {
    tween::to(view, {.time = slideTime, .y = SCREEN_H, .onComplete = [view] { view->removeSelf(); }});
}

/// A boss of the activity: where it stands, once it has appeared, and the way there.
class BossCard : public display::GroupObject {
public:
    std::string bossId;

    void build(const Row<WorldBoss>& boss, std::function<void()> closeBoard) {
        boss_ = boss;
        // Kept as text, because the events and removeCard identify a boss by a string.
        bossId = boss->Id.text();
        closeBoard_ = std::move(closeBoard);
        uiMod::createRegularNinePatchImage({.parent = this, .width = cardWidth, .height = cardHeight});
        imageMod::create(this, "box", 1, "dungeon_report_head", {0, -cardHeight / 2 + 30})
            ->setSize({cardWidth - 16, 44});
        uiMod::strokeText({.parent = this, .y = -cardHeight / 2 + 30, .str = boss->BossName, .size = 22, .color1 = 13});
        // The kind names a file, so only the kinds that have pictures are taken.
        const int kind = boss->PicId >= 1 && boss->PicId <= worldBossUi::figureKinds ? boss->PicId : 1;
        display::newImage(this, fmt::format("assets/unpack/other/world_boss_head_{}.png", kind), {0, -30});
        place_ = uiMod::plainText({.parent = this, .y = 70, .size = 18, .color = 10});
        link_ = display::newGroup(this, {0, 112});
        absent_ = uiMod::plainText({.parent = this, .y = 112, .str = "暂未出现", .size = 22, .color = 9});
        gameUiMod2::btnClick(link_, [this] { follow(); });
        // The whole card works as a button once the boss is there. A tap that reaches both the
        // card and its link does no harm, as follow acts once.
        onTap([this] {
            if (hasAppeared(*boss_)) follow();
        });
        // Needs the labels and the link made above, so it cannot move further up.
        update(boss);
        // Both listeners share this owner, so the single stop of listening_ ends them together.
        const Owner owner = listening_.start(this);
        eventManager::addEventListener(events::worldBossAppear, owner, [this](const events::BossAppearance& event) {
            // The event goes to all cards and may carry no boss, hence the null test before the
            // ids are compared. The row it brings replaces the card's own, including the StartTime
            // that hasAppeared reads.
            if (event.boss && event.boss->Id == bossId) update(event.boss);
        });
        eventManager::addEventListener(events::worldBossFightStatusChange, owner,
                                       [this](const events::BossFightStatus& event) {
                                           if (event.bossId == bossId) drawLink();
                                       });
    }

    /// The board is leaving: the card stays in sight while it slides away, and leads nowhere any more.
    void stop() {
        listening_.stop();
        // Reuses the guard in follow, which makes later taps on the link or the card return at
        // once.
        isFollowed_ = true;
    }

private:
    // The position and the link are shown for a boss that has appeared, the absence note
    // otherwise; exactly one of link_ and absent_ is visible.
    void update(const Row<WorldBoss>& boss) {
        boss_ = boss;
        const bool isThere = hasAppeared(*boss);
        if (isThere) {
            const auto building = crossServerMod::getWorldForceBuildingConfig(boss->VillaId);
            // Without a configured building the title is left out and the coordinates remain, for
            // example "(12,34)".
            place_->setText(fmt::format("{}({},{})", building ? building->Title : "", boss->X, boss->Y));
        } else {
            place_->setText(
                "(??"
                "?,??"
                "?)");
        }
        link_->isVisible = isThere;
        absent_->isVisible = !isThere;
        drawLink();
    }

    void drawLink() {
        link_->removeChildren();
        // The own march is looked up by the boss's coordinates, so boss_ must already hold the
        // current row when this runs; update sets it first.
        const auto march = rtUtils::fightRecord::getFightRecordByCoordinate(boss_->X, boss_->Y);
        const bool isFighting = march && march->Status == fightStatus::WORLD_BOSS_ATTACKING;
        const auto text = uiMod::plainText(
            {.parent = link_, .str = isFighting ? "查看战况" : "前往击杀", .size = 22, .color = isFighting ? 8 : 16});
        // The underline takes its width and colour from the text just made, so it fits either
        // wording.
        display::newRect(link_, {0, 14}, {text->width(), 2}, text->fill);
    }

    void follow() {
        // The exchange sets the flag and returns its old value, so the first call goes on and any
        // later one leaves. Nothing resets it, as the board closes afterwards.
        if (std::exchange(isFollowed_, true)) return;
        convertMod::gotoWorldMapPos(boss_->X, boss_->Y);
        // The map is told to move first and the board goes 150 ms later. The timer gets no owner
        // here; it is the callback that rebuild ties to the board.
        timer::after({}, 150ms, closeBoard_);
    }

    Row<WorldBoss> boss_;
    std::function<void()> closeBoard_;
    Text place_;
    Group link_;
    Text absent_;
    bool isFollowed_ = false;
    eventManager::Listening listening_;
};

class ActivityBoard : public display::GroupObject {
public:
    void build() {
        uiMod::createTouchBlocker(this);
        gameUiMod2::createActivityBoardBg({.parent = this, .closeListener = [this] { close(); }});
        closed_ = uiMod::plainText({.parent = this, .x = HALF_W, .y = 420, .str = "暂未开启", .size = 24, .color = 1});
        clock_ = imageMod::create(this, "other", 1, "march_clock", {150, 420});
        label_ = uiMod::plainText({.parent = this, .x = 170, .y = 420, .size = 24, .color = 1, .anchor = Anchor::left});
        time_ = uiMod::plainText({.parent = this, .x = 170, .y = 420, .size = 24, .color = 13, .anchor = Anchor::left});
        list_ = widget::newScrollView({.parent = this,
                                       .x = HALF_W,
                                       .top = 450,
                                       .width = SCREEN_W - 40,
                                       .height = 540,
                                       .horizontalScrollDisabled = true});
        empty_ = gameUiMod::createNullViewTips(this, emptyListTip, {HALF_W, 700});
        gameUiMod::createStoneButton({.parent = this, .x = HALF_W, .y = 1040, .label = "历史记录", .onRelease = [this] {
                                          timer::after(this, 1ms, [] { showHistory(); });
                                      }});
        // Runs before the timer starts, so the countdown and the cards are filled in at once
        // instead of after the first second.
        rebuild();
        countdown_ = timer::every(this, 1s, [this] { showCountdown(); });
        const Owner owner = listening_.start(this);
        eventManager::addEventListener(events::worldBossNewAcitvity, owner, [this] { rebuild(); });
        eventManager::addEventListener(events::worldBossBeKilled, owner,
                                       [this](const events::BossKilled& event) { removeCard(event.bossId); });
        // Starts just below the screen and slides up; slideAwayAndRemove takes the same way back.
        y = SCREEN_H;
        tween::to(this, {.time = slideTime, .y = 0});
    }

    // Timer and listeners stop before the slide, so no event rebuilds the cards while the board is
    // leaving. The cards are stopped one by one because each has its own listeners.
    void close() {
        timer::cancel(countdown_);
        removeListeners();
        for (const auto& card : cards_) card->stop();
        slideAwayAndRemove(this);
    }

private:
    void showCountdown() {
        const auto activity = worldBossMod::getRecentBossActivity();
        closed_->isVisible = !activity;
        clock_->isVisible = label_->isVisible = time_->isVisible = activity != nullptr;
        if (!activity) return;
        const auto now = serverClock::now();
        // Before the start the time runs towards StartTime, afterwards towards EndTime. With a
        // start at 1000 and an end at 4600, a clock of 940 shows 60 seconds and one of 1600 shows
        // 3000.
        const bool isRunning = common::dateToSec(activity->StartTime) < now;
        label_->setText(isRunning ? "进行中:" : "距活动开始时间:");
        const auto seconds =
            (isRunning ? common::dateToSec(activity->EndTime) : common::dateToSec(activity->StartTime)) - now;
        // Held at 0, so an activity that is past its end but still reported does not count into
        // the negative.
        time_->setText(logicMod::transSecond(std::max<std::int64_t>(0, seconds)));
        // Set after the label's text, because the two wordings differ in width and the time stands
        // 8 beyond the label's right edge.
        time_->x = label_->boundsInParent().xMax + 8;
    }

    // Throws the cards away and makes them again from the current activity, so it serves both the
    // first build and a new activity. Without an activity the list stays empty and the tip shows.
    void rebuild() {
        showCountdown();
        for (const auto& card : cards_) card->removeSelf();
        cards_.clear();
        const auto activity = worldBossMod::getRecentBossActivity();
        empty_->isVisible = !activity;
        if (!activity) return;
        for (const auto& boss : activity->Boss) {
            // hasAppeared reads the start time from the boss, so the activity's is written into
            // each row before its card is built.
            boss->StartTime = activity->StartTime;
            cards_.push_back(display::make<BossCard>(list_->content(), boss, owned(this, [this] { close(); })));
        }
        layOut();
    }

    // Erasing closes the gap: the cards after it move up one place in layOut. An id without a card
    // changes nothing.
    void removeCard(const std::string& bossId) {
        std::erase_if(cards_, [&](const Shared<BossCard>& card) {
            if (card->bossId != bossId) return false;
            card->removeSelf();
            return true;
        });
        layOut();
    }

    // Two columns, filled from left to right, with gaps of 14. The columns lie 147 to each side of
    // the middle and the first row's centre at 160, so index 3 lands in the right column at 474.
    void layOut() {
        for (std::size_t index = 0; index < cards_.size(); ++index) {
            const double column = static_cast<double>(index % 2);
            const double row = static_cast<double>(index / 2);
            cards_[index]->setPosition({(SCREEN_W - 40) / 2 + (column - 0.5) * (cardWidth + 14),
                                        cardHeight / 2 + 10 + row * (cardHeight + 14)});
        }
    }

    // Uses nothing of the board, and the popup hangs on the global group, so an answer that comes
    // after the board has closed can still be shown.
    static void showHistory() {
        worldBossMod::askBossAtkHistory([](const actions::worldBoss::HistoryReply& reply) {
            const auto box =
                gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 800, .titleText = "历史记录"});
            const auto list = widget::newScrollView({.parent = box,
                                                     .x = HALF_W,
                                                     .y = HALF_H + 20,
                                                     .width = 540,
                                                     .height = 640,
                                                     .horizontalScrollDisabled = true});
            double top = 10;
            for (const auto& past : reply.BossHistory) {
                addPastFight(list->content(), past, top);
                // A card is 210 high, which leaves a gap of 10: the first two start at 10 and 230.
                top += 220;
            }
        });
    }

    static void addPastFight(const Group& parent, const actions::worldBoss::PastBoss& past, double top) {
        // The group sits at the card's centre, 105 below its top, so the positions of the figure
        // and the lines are offsets from the middle.
        const auto card = display::newGroup(parent, {270, top + 105});
        uiMod::createRegularNinePatchImage({.parent = card, .width = 530, .height = 210});
        const auto figure = worldBossUi::createItemBoss(card, past.Pic, true);
        figure->setPosition({-180, 10});
        figure->setScale(0.55);
        // A fight may have no name to give, for instance for the last blow; an empty one is shown
        // as "无" so that the line does not end after its colon.
        const auto orNone = [](const std::string& name) { return name.empty() ? std::string("无") : name; };
        const auto end = common::dateToTable(past.EndTime);
        const double left = -60;
        const auto line = [&](double y, const std::string& text, int color) {
            uiMod::plainText(
                {.parent = card, .x = left, .y = y, .str = text, .size = 20, .color = color, .anchor = Anchor::left});
        };
        line(-70, orNone(past.Name), 11);
        line(-36, fmt::format("{}-{}-{} {}:{}", end.year, end.month, end.day, end.hour, end.min), 10);
        line(0, "伤害最高城主:" + orNone(past.HighestDamageRoleName), 10);
        line(34, "最后一击城主:" + orNone(past.FinalAttackRoleName), 10);
        line(68, "最高伤害联盟:" + orNone(past.HighestDamageAllnName), 10);
    }

    void removeListeners() { listening_.stop(); }

    Text closed_;
    Image clock_;
    Text label_;
    Text time_;
    widget::ScrollView list_;
    Group empty_;
    std::vector<Shared<BossCard>> cards_;
    timer::Handle countdown_;
    eventManager::Listening listening_;
};

/// Three to a row, each with its name under it; the rare ones glow.
double addAwardGrid(const Group& parent, const std::vector<AwardTriple>& awards, Point first) {
    constexpr double pitchX = 160;
    constexpr double pitchY = 170;
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const auto& award = awards[index];
        // Index 4 falls in the second column of the second row, 160 to the right and 170 below the
        // first icon.
        const Point place =
            first + Point{pitchX * static_cast<double>(index % 3), pitchY * static_cast<double>(index / 3)};
        const auto row = goodsMod::getItemCfg(award.Type, award.Id);
        // ItemLv decides whenever it is present, and CarType counts just for rows without it: an
        // ItemLv of 3 does not glow even beside a CarType of 5. With neither, the level is 0.
        const bool isRare = row.ItemLv ? *row.ItemLv >= glowingLevel : row.CarType.value_or(0) >= glowingLevel;
        const Award goods{.Type = award.Type, .Id = award.Id, .Count = award.Count};
        const auto icon = goodsMod::addAwardCell({.parent = parent,
                                                  .x = place.x,
                                                  .y = place.y,
                                                  .goods = goods,
                                                  .between =
                                                      [parent, place, isRare](const FramedIcon&) {
                                                          if (!isRare) return;
                                                          sprNewMod::playSprite(parent, "activity_award_effect", place,
                                                                                {.loopCount = 0})
                                                              ->setScale(1.35);
                                                      },
                                                  .nameColor = 10})
                              .icon;
        icon->onTap([goods] { goodsMod::showItemDetail({.goods = goods}); });
    }
    // Adding 2 before the whole-number division rounds up: 7 awards take 3 rows, 6 take 2 and none
    // take 0.
    const auto rows = static_cast<double>((awards.size() + 2) / 3);
    return rows * pitchY;
}

class FinalAwardTab : public tabPanel::TabContent {
public:
    void build(std::vector<AwardTriple> awards) {
        // The 160 is room for the heading above the grid and the note below it. Three awards make
        // a box of 330, from 230 to 560, with the note at 520.
        const double height = 160 + addAwardGridHeight(awards);
        uiMod::createRegularNinePatchImage(
            {.parent = this, .x = HALF_W, .y = 230 + height / 2, .width = 580, .height = height});
        uiMod::strokeText({.parent = this, .x = HALF_W, .y = 270, .str = "最后一击", .size = 26, .color1 = 13});
        addAwardGrid(this, awards, {HALF_W - 160, 380});
        uiMod::plainText({.parent = this,
                          .x = HALF_W,
                          .y = 230 + height - 40,
                          .str = "(最后击杀魔王的城主可获得奖励)",
                          .size = 20,
                          .color = 9});
    }

private:
    // Repeats the row height and the three columns of addAwardGrid; if either changes there, it
    // must change here and in RankAwardTab too, or the box no longer fits its icons.
    static double addAwardGridHeight(const std::vector<AwardTriple>& awards) {
        return 170 * static_cast<double>((awards.size() + 2) / 3);
    }
};

// Stacks one box per rank bracket in a scrolling list, in the order received. Nothing is sorted,
// so the bracket that should look like the top one has to come first.
class RankAwardTab : public tabPanel::TabContent {
public:
    void build(std::vector<BossRankAward> brackets) {
        const auto list = widget::newScrollView({.parent = this,
                                                 .x = HALF_W,
                                                 .top = 220,
                                                 .width = SCREEN_W,
                                                 .height = SCREEN_H - 240,
                                                 .horizontalScrollDisabled = true});
        double top = 20;
        for (std::size_t index = 0; index < brackets.size(); ++index) {
            const auto& bracket = brackets[index];
            // Four awards take two rows and make a box of 430; with the gap of 20 the next one
            // starts 450 further down.
            const double height = 90 + 170 * static_cast<double>((bracket.AwardList.size() + 2) / 3);
            const auto box = display::newGroup(list->content(), {HALF_W, top + height / 2});
            uiMod::createRegularNinePatchImage({.parent = box,
                                                .imgPath = index == 0 ? uiMod::contentBox2Path : uiMod::contentBox1Path,
                                                .width = 580,
                                                .height = height});
            if (index == 0) imageMod::create(box, "box", 1, "box_boss_award_top", {0, -height / 2});
            const int first = nth(bracket.RankRange, 1);
            const int last = nth(bracket.RankRange, 2);
            // A bracket of a single rank names it once: 1 and 1 give "第1名", while 4 and 10 give
            // "第4名-10名".
            const std::string heading =
                first == last ? fmt::format("第{}名", first) : fmt::format("第{}名-{}名", first, last);
            uiMod::strokeText({.parent = box, .y = -height / 2 + 34, .str = heading, .size = 24, .color1 = 13});
            addAwardGrid(box, bracket.AwardList, {-160, -height / 2 + 120});
            top += height + 20;
        }
    }
};

}  // namespace

Group worldBossActivityDialog::create() {
    return display::make<ActivityBoard>(globalGroup());
}

// Builds the award screen with a tab for the last blow, one for players and, when there are
// alliance awards, one for alliances. The view is returned while it is still sliding in.
Group worldBossAwardDilaog::create(const std::vector<AwardTriple>& finalAttack, const std::vector<BossRankAward>& roles,
                                   const std::vector<BossRankAward>& alliances) {
    const auto view = display::newGroup(globalGroup());
    uiMod::createTouchBlocker(view);
    std::vector<tabPanel::TabEntry> tabs{{"击杀奖励"}, {"个人奖励"}};
    // The same test guards the third tab's content below; the two have to agree, because number 3
    // exists only if this entry was added.
    if (!alliances.empty()) tabs.push_back({"联盟奖励"});
    const auto panel = tabPanel::createTabPanel({.parent = view,
                                                 .tabCfg = tabs,
                                                 .titleImg = "text_title_world_boss_award",
                                                 .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                                 .isNotTopBg = true,
                                                 .closeListener = [view] { slideAwayAndRemove(view); }});
    // Tabs are numbered from 1 in the order of the entries above, and their contents are
    // registered before the first one is shown.
    panel->addTab<FinalAwardTab>(1, finalAttack);
    panel->addTab<RankAwardTab>(2, roles);
    if (!alliances.empty()) panel->addTab<RankAwardTab>(3, alliances);
    panel->showTabContent(1);
    view->y = SCREEN_H;
    tween::to(view, {.time = slideTime, .y = 0});
    return view;
}
