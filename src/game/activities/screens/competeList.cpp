// The time-limited competitions of the events hub: a picture card per event, grey with a countdown to its start until
// it runs, then with its time left. A running card opens its detail, the hegemony or the way into an alliance.
#include <vector>

#include "core/common/dates.h"
#include "core/globals.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/model/competeRules.h"
#include "game/activities/sceneNames.h"
#include "game/activities/screens/competeDetail.h"
#include "game/activities/screens/competeHistory.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/smallWidgets.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/sceneNames.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabSet.h"

namespace currentCompeteDialog {
namespace {

constexpr int emptyTip = 8;
constexpr double listTop = 150;
constexpr double bottomBarHeight = 110;
// The pitches are the card size plus a gap of 8 between columns and 10 between rows, so they have
// to change together with cardSize.
constexpr double cardPitchX = 308;
constexpr double cardPitchY = 366;
constexpr Size cardSize{300, 356};
/// The text box's lines, from the card's centre.
constexpr double firstLineY = 70;
constexpr double lineGap = 30;

/// One repeating timer per card, shared by the page: only one page exists at a time.
std::vector<timer::Handle> cardTimers;

// Stops the countdown of every card at once. It runs before the cards are rebuilt, when the
// hegemony opens, and through the hook at the end. Clearing the vector keeps old handles from
// being cancelled again next time.
void cancelTimer() {
    for (auto& handle : cardTimers) timer::cancel(handle);
    cardTimers.clear();
}

/// The frames of a card's kind end in its number.
std::string framed(const char* name, CompeteKind kind) {
    // The numeric value of the enum becomes part of the frame name, so renumbering CompeteKind
    // would point the cards at other pictures.
    return name + std::to_string(static_cast<int>(kind));
}

// A card has two states, upcoming and running, and moves only from the first to the second. build
// picks the state by the server's clock, then tick counts down locally and makes the switch. When
// a running card reaches zero it reports through onEnded and leaves its own removal to the page.
class CardObject : public display::GroupObject {
public:
    display::Callback<void()> onEnded{this};

    void build(CompeteKind activityType, CompeteRecord record) {
        activityType_ = activityType;
        // The card keeps its own record, because showRunning and enter read it long after the
        // reply's handler has returned.
        record_ = std::move(record);
        background_ = imageMod::create(this, "box", 2, framed("box_compete_bg", activityType));
        picture_ = display::newImage(this, competeDetailDialog::eventPicture(record_.ImageId), {0, -42});
        picture_->setScale(0.5);
        imageMod::create(this, "box", 2, framed("compete_top_", activityType), {0, -cardSize.height / 2 + 22});
        uiMod::strokeText({.parent = this,
                           .y = -cardSize.height / 2 + 22,
                           .str = record_.Name,
                           .size = 24,
                           .color1 = 21,
                           .color2 = 12});
        const auto plate = imageMod::create(this, "box", 2, framed("compete_title_bg", activityType), {-82, -104});
        imageMod::create(this, "text", 2, competeRules::sideLabelFrame(record_.IsAllianceActivity), plate->position());
        textBox_ =
            imageMod::create(this, "box", 2, framed("box_compete_text_bg", activityType), {0, firstLineY + lineGap});
        lines_ = display::newGroup(this);

        const auto now = logicMod::getNowServerTime();
        const auto start = common::dateToSec(record_.StartTime);
        // An event whose start equals the current second already counts as running.
        if (start > now) {
            showUpcoming(start - now);
        } else {
            showRunning();
        }
        // The timer starts after the state is chosen, since tick needs remaining_ and time_ to be
        // set. Its handle goes into the shared list so that cancelTimer can reach it.
        cardTimers.push_back(timer::every(this, 1000ms, [this] { tick(); }));
        // Tapping an upcoming card does nothing; the handler returns true in both states.
        onTap([this] {
            if (isRunning_) enter();
            return true;
        });
    }

private:
    void showUpcoming(std::int64_t seconds) {
        isRunning_ = false;
        remaining_ = seconds;
        for (const auto& part : {background_, picture_, textBox_}) uiMod::setFillColor(part);
        // The old time text lives in lines_ and goes with it, so time_ must be assigned anew below
        // before the next tick writes to it.
        lines_->removeChildren();
        uiMod::strokeText({.parent = lines_,
                           .y = firstLineY,
                           .str = competeRules::startLine(activityType_, record_.IsAllianceActivity),
                           .size = 20,
                           .color1 = 13,
                           .color2 = 12});
        time_ = uiMod::strokeText({.parent = lines_,
                                   .y = firstLineY + lineGap,
                                   .str = logicMod::transSecond(remaining_),
                                   .size = 22,
                                   .color1 = 1,
                                   .color2 = 12});
    }

    void showRunning() {
        isRunning_ = true;
        // Time left is worked out afresh from the server's clock, so any drift of the local
        // countdown to the start is not carried into the countdown to the end.
        remaining_ = common::dateToSec(record_.EndTime) - logicMod::getNowServerTime();
        for (const auto& part : {background_, picture_, textBox_}) uiMod::cancelFillColor(part);
        lines_->removeChildren();
        const auto clock = imageMod::create(lines_, "other", 1, "clock", {-60, firstLineY});
        clock->setScale(0.5);
        time_ = uiMod::strokeText({.parent = lines_,
                                   .x = -40,
                                   .y = firstLineY,
                                   .str = logicMod::transSecond(remaining_),
                                   .size = 22,
                                   .color1 = 6,
                                   .color2 = 12,
                                   .anchor = Anchor::left});
        uiMod::plainText({.parent = lines_,
                          .y = firstLineY + lineGap + 8,
                          .str = record_.Desc,
                          .size = 18,
                          .color = 1,
                          .width = cardSize.width - 40,
                          .align = Align::center});
    }

    void tick() {
        // The clock is not read again here; one tick is one second. A card built 3 seconds before
        // its start shows 3, then 2, then 1, and the third tick turns it into a running card.
        --remaining_;
        if (remaining_ > 0) return time_->setText(logicMod::transSecond(remaining_));
        if (!isRunning_) return showRunning();
        // An event that has ended leaves by the server's answer: ask again at every tick until it comes.
        time_->setText(logicMod::transSecond(remaining_));
        // The page answers by requesting the calendar again, and the rebuild that follows removes
        // this card and cancels its timer. If the reply still lists the event, its new card asks
        // again on its first tick.
        onEnded();
    }

    void enter() {
        musicMod::play(sounds::commonClick);
        const auto side = record_.IsAllianceActivity;
        if (side == CompeteSide::hegemony) {
            // The contest opens only when its data has arrived. The timers are stopped after that,
            // so the cards go on counting while the request is under way.
            return pvpMod::getManorData(owned(this,
                                              [](const ContestReply& reply) {
                                                  contestScenes::showContest(reply);
                                                  cancelTimer();
                                              }),
                                        ContestKind::hegemony);
        }
        // Personal events need no alliance; the remaining ones open their detail only for a player
        // who has one, and otherwise lead to the offer to join.
        if (side == CompeteSide::personal || allianceMod::getAllianceInfo()) {
            // The comma expression drops the Group that create returns, so that this void function
            // can return on the same line.
            return competeDetailDialog::create(activityType_, record_), void();
        }
        gameUiMod::showConfirmDialog({.title = "加入联盟",
                                      .content = "加入联盟后才可参与联盟活动",
                                      .okText = "加入联盟",
                                      .haveCancel = false,
                                      .okListener = [] {
                                          // The delay is started on globalGroup() and its callback
                                          // captures nothing, so it does not depend on this card,
                                          // which a rebuild may remove in the meantime.
                                          timer::after(globalGroup(), 300ms, [] {
                                              allianceMod::unorganizedScene.show(
                                                  {.effect = scenes::Effect::fromBottom, .time = 400ms});
                                          });
                                      }});
    }

    CompeteKind activityType_{};
    CompeteRecord record_;
    Image background_;
    Image picture_;
    Image textBox_;
    Group lines_;
    // Points into the current contents of lines_, and is replaced at each change of state.
    StrokeText time_;
    // Seconds to the start while isRunning_ is false, seconds to the end once it is true.
    std::int64_t remaining_ = 0;
    bool isRunning_ = false;
};

class PageObject : public tabPanel::TabContent {
public:
    void build() {
        activityMod::setActivityNum(0);
        // panel() can yield nothing, in which case there is no tab number to reset.
        if (const auto tabs = panel()) tabs->setRoundNum(2, 0);
        emptyTip_ = gameUiMod::createNullViewTips(this, emptyTip);
        // Hidden until the reply decides, so the tip does not flash up while the calendar is
        // loading.
        emptyTip_->isVisible = false;
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .width = SCREEN_W,
                                       .height = SCREEN_H - listTop - bottomBarHeight,
                                       .horizontalScrollDisabled = true});
        // list_ and emptyTip_ must exist by now, because rebuild uses both.
        updateItem();
        const auto bar = display::newImage(this, "assets/unpack/bg/alliance_main_bottom_bg.jpg",
                                           {HALF_W, SCREEN_H - bottomBarHeight / 2});
        gameUiMod::createStoneButton({.parent = this, .x = HALF_W, .y = bar->y, .label = "历史排行", .onRelease = [] {
                                          historyCompeteDialog::create();
                                      }});
    }

    /// Asks the calendar again and rebuilds every card once it answers.
    void updateItem() {
        // The present cards stay up and keep ticking until the reply comes, so the page is not
        // blank while it waits.
        activityMod::getActivityData<CompeteCalendarReply>(
            owned(this, [this](const CompeteCalendarReply& reply) { rebuild(reply); }));
    }

private:
    void rebuild(const CompeteCalendarReply& reply) {
        list_->content()->removeChildren();
        // The old timers have to go before new cards add theirs to the same list; a later call
        // would stop the new ones too.
        cancelTimer();
        // A calendar with no events in either list still hides the tip if it lists the hegemony.
        emptyTip_->isVisible =
            reply.ActivityData.empty() && reply.TargetActivityData.empty() && !competeRules::listsHegemony(reply);
        if (emptyTip_->isVisible) return;
        int number = 0;
        // number runs on across both calls, so target events continue the grid where the
        // competitions stop. After three competitions the first target has number 3: column 1, row
        // 1, centred at HALF_W + 154 and 554.
        const auto addCards = [&](const std::vector<CompeteRecord>& records, CompeteKind kind) {
            for (const auto& record : records) {
                const int column = number % 2;
                const int row = number / 2;
                ++number;
                const auto card = display::make<CardObject>(list_->content(), kind, record);
                card->setPosition(HALF_W + (column == 0 ? -cardPitchX / 2 : cardPitchX / 2),
                                  cardSize.height / 2 + 10 + cardPitchY * row);
                // Set after make has returned, so build itself cannot rely on onEnded.
                card->onEnded = [this] { updateItem(); };
            }
        };
        addCards(reply.ActivityData, CompeteKind::competition);
        addCards(reply.TargetActivityData, CompeteKind::target);
        // Rounds up to whole rows: five cards take three rows and give 3 * 366 + 40 = 1138, which
        // leaves 40 under the last card's edge at 1098.
        list_->setScrollHeight(cardPitchY * double((number + 1) / 2) + 40);
    }

    Group emptyTip_;
    widget::ScrollView list_;
};

}  // namespace
}  // namespace currentCompeteDialog

namespace {

// Fills in the contestScenes hooks, so that code there can create this page and stop its timers
// without knowing the classes above.
const hookWiring::Answer answer{[] {
    contestScenes::newCompetePage = [](Group tabs) -> Group {
        return display::make<currentCompeteDialog::PageObject>(tabs);
    };
    contestScenes::cancelCompeteTimers = currentCompeteDialog::cancelTimer;
}};

}  // namespace
