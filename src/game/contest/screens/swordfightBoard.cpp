/*
 * Shows three events as a sliding banner and as a list, each with a live status line, and opens
 * the one that is tapped. The build step draws the frame and requests the calendar, and the reply
 * fills the badges, the banner and the rows. An event is known everywhere by an index from 1 to 3,
 * which picks its titles, pictures, occurrence and red dot. All repeating timers, those of the
 * status lines included, are collected in timers_, so that cancelTimer can stop the whole board
 * before another scene takes over or when the board is released.
 */
#include "game/contest/screens/swordfightBoard.h"

#include "core/common/dates.h"
#include "core/tables/controlSetting.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/sceneNames.h"
#include "game/contest/screens/crossRealmEnter.h"
#include "game/dungeon/sceneNames.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/toast.h"

namespace swordfightDialog {
namespace {

// These indexes count from 1. The remaining event, 1, has no constant and is what enter handles
// last.
constexpr int hegemonyIndex = 2;
constexpr int bossIndex = 3;
constexpr double bannerY = 340;
constexpr Size bannerSize{600, 230};
constexpr double listTop = 470;
constexpr double rowPitch = 150;
/// Shown by the tab's badge as a dot without digits.
constexpr std::int64_t bareDot = 10000000000;

// Both arrays are read at index - 1, so their order is tied to the event numbers.
const std::array<const char*, 3> titles{"荣耀远征", "龙门争霸赛", "魔王来袭"};
const std::array<const char*, 3> subtitles{"跨服激战，荣耀对决！", "龙门之争，一战即发！", "魔王来袭，争杀最强野怪"};

/// A state and its countdown, which move on once a second and never back.
class StatusLineObject : public display::GroupObject {
public:
    // The first clock comes from clockOf, and from then on each second goes through advance, which
    // starts from the state on show. The timer's handle goes into the caller's vector, so the
    // board can stop it.
    void build(std::optional<jianghuzhiMod::Occurrence> occurrence, bool isBanner, std::vector<timer::Handle>& timers) {
        occurrence_ = std::move(occurrence);
        isBanner_ = isBanner;
        content_ = display::newGroup(this);
        show(clockOf(occurrence_, logicMod::getNowServerTime()));
        timers.push_back(
            timer::every(this, 1000ms, [this] { show(advance(state_, occurrence_, logicMod::getNowServerTime())); }));
    }

    EventState state() const { return state_; }

private:
    void show(const EventClock& clock) {
        // The children are rebuilt only on a change of state, and in between just the seconds are
        // rewritten.
        if (clock.state != state_) redraw(clock.state);
        if (time_) time_->setText(logicMod::transSecond(clock.seconds));
        // The banner's line stands centred on its bar, whatever the width of its countdown.
        if (isBanner_) content_->x = -(time_ ? time_->x + time_->width() : label_ ? label_->width() : 0) / 2;
    }

    void redraw(EventState state) {
        state_ = state;
        content_->removeChildren();
        // removeChildren has just taken these texts off, and show tests both handles. They must be
        // null for the states that draw no label or no countdown.
        label_ = nullptr;
        time_ = nullptr;
        struct Look {
            const char* label;
            int rowColor;
            int bannerColor;
        };
        static const std::map<EventState, Look> looks{{EventState::running, {"进行中:", 6, 6}},
                                                      {EventState::upcoming, {"即将开启:", 7, 16}},
                                                      {EventState::ended, {"已结束", 8, 8}},
                                                      {EventState::notOpen, {"暂未开启", 9, 4}}};
        // at throws for a state that has no entry, so a new state needs a line in the table above.
        const Look& look = looks.at(state);
        // In the list, a finished event gets a stamp in place of text, so label_ and time_ stay
        // null.
        if (state == EventState::ended && !isBanner_) {
            imageMod::create(content_, "other", 2, "jianghu_ended_stamp", {40, 0});
            return;
        }
        // Only a running event's line in the list is outlined.
        const bool isOutlined = state == EventState::running && !isBanner_;
        const int color = isBanner_ ? look.bannerColor : look.rowColor;
        const auto text = [&](double x, const char* str) -> Text {
            if (isOutlined) {
                return uiMod::strokeText({.parent = content_,
                                          .x = x,
                                          .str = str,
                                          .size = 20,
                                          .color1 = color,
                                          .color2 = 12,
                                          .anchor = Anchor::left});
            }
            return uiMod::plainText(
                {.parent = content_, .x = x, .str = str, .size = 20, .color = color, .anchor = Anchor::left});
        };
        label_ = text(0, look.label);
        if (state != EventState::running && state != EventState::upcoming) return;
        imageMod::create(content_, "other", 1, "clock", {label_->width() + 18, 0})->setScale(0.5);
        // The text starts empty because show fills it right after redraw. With a label 80 wide the
        // clock stands at 98 and the countdown starts at 114.
        time_ = text(label_->width() + 34, "");
    }

    std::optional<jianghuzhiMod::Occurrence> occurrence_;
    bool isBanner_ = false;
    // The first show draws only if its state differs from this value, so a state numbered 0 would
    // not be drawn at the start.
    EventState state_ = EventState(0);
    Group content_;
    Text label_, time_;
};

void levelToast(int level) {
    gameUiMod::showMsgPopup("正殿等级达到" + std::to_string(level) + "级开启！");
}

}  // namespace

// With start 100 and end 200, a time of 90 gives upcoming with 10 left, 100 gives running with 100
// left, 200 gives running with 0 left, and 201 gives ended. With no occurrence the default clock
// is returned.
EventClock clockOf(const std::optional<jianghuzhiMod::Occurrence>& occurrence, std::int64_t now) {
    if (!occurrence) return {};
    const auto start = common::dateToSec(occurrence->StartTime);
    const auto end = common::dateToSec(occurrence->EndTime);
    if (now < start) return {EventState::upcoming, start - now};
    if (now <= end) return {EventState::running, end - now};
    return {EventState::ended, 0};
}

EventClock advance(EventState shown, const std::optional<jianghuzhiMod::Occurrence>& occurrence, std::int64_t now) {
    // Ended and not open are final: they come back unchanged with 0 seconds, whatever the time.
    if (!occurrence || (shown != EventState::upcoming && shown != EventState::running)) return {shown, 0};
    // Once the wait is over, control falls through to the end check, so an event whose end has
    // also passed goes from upcoming straight to ended. Unlike clockOf, this one ends the event at
    // the very second of its end time.
    if (shown == EventState::upcoming) {
        const auto wait = common::dateToSec(occurrence->StartTime) - now;
        if (wait > 0) return {EventState::upcoming, wait};
    }
    const auto left = common::dateToSec(occurrence->EndTime) - now;
    if (left > 0) return {EventState::running, left};
    return {EventState::ended, 0};
}

// The order in which the banner turns, given that page 1 is already on show. Three pages give 2,
// 3, 2, 1, which can repeat without a jump. Fewer than two pages need no turning and give an empty
// list.
std::vector<int> pingPong(int pages) {
    if (pages < 2) return {};
    std::vector<int> sequence;
    for (int page = 2; page <= pages; ++page) sequence.push_back(page);
    for (int page = pages - 1; page >= 1; --page) sequence.push_back(page);
    return sequence;
}

void BoardObject::build(TabPanel panel) {
    panel_ = std::move(panel);
    display::newImage(this, "assets/unpack/bg/jianghuzhi.png", {HALF_W, SCREEN_H - 480});
    dots_ = display::newGroup(this, {HALF_W, bannerY + bannerSize.height / 2 + 20});
    // The dots stand at -28, 0 and 28, and the first is lit to match the banner's opening page.
    // addBanner recolours them by position, so dots_ must hold nothing else.
    for (int dot = 0; dot < 3; ++dot) {
        display::newCircle(dots_, {28.0 * (dot - 1), 0}, 6, dot == 0 ? Color::rgb(240, 200, 90) : Color::white(0.4));
    }
    list_ = widget::newScrollView({.parent = this,
                                   .left = 0,
                                   .top = listTop,
                                   .width = SCREEN_W,
                                   .height = SCREEN_H - listTop - 40,
                                   .horizontalScrollDisabled = true});
    // Banner and rows do not exist until this reply comes.
    jianghuzhiMod::requestData(owned(this, [this](const jianghuzhiMod::Calendar& calendar) { fill(calendar); }));
}

void BoardObject::fill(const jianghuzhiMod::Calendar& calendar) {
    panel_->setRoundNum(1, jianghuzhiMod::getRedNum());
    panel_->setRoundNum(2, calendar.ActivityRemindNum > 0 ? bareDot : 0);
    const auto order = jianghuzhiMod::sortActivity(calendar);
    addBanner(order);
    // The rows stand at 80, 230 and 380, in the order given by sortActivity.
    for (std::size_t i = 0; i < order.size(); ++i) addRow(order[i], 80 + rowPitch * double(i));
}

void BoardObject::addBanner(const std::array<int, 3>& order) {
    const auto window = display::newGroup(this, {HALF_W - bannerSize.width / 2, bannerY - bannerSize.height / 2});
    // The strip is three banners wide, and the clip leaves one of them in sight.
    window->clip = Bounds{0, 0, bannerSize.width, bannerSize.height};
    strip_ = display::newGroup(window);
    const auto occurrences = jianghuzhiMod::getCalendar().occurrences();
    for (std::size_t page = 0; page < order.size(); ++page) {
        const int index = order[page];
        // The pages are centred at 300, 900 and 1500 on the strip, so moving it by whole banner
        // widths brings each into the window.
        const auto holder = display::newGroup(strip_, {bannerSize.width * (double(page) + 0.5), bannerSize.height / 2});
        display::newImage(holder, "assets/unpack/box/box_jianghu_" + std::to_string(index) + ".jpg");
        display::newRect(holder, {0, bannerSize.height / 2 - 24}, {bannerSize.width, 48}, Color::black(0.6));
        const auto line =
            display::make<StatusLineObject>(holder, occurrences.at(std::size_t(index) - 1), true, timers_);
        line->setPosition(0, bannerSize.height / 2 - 24);
        holder->onTap([this, index] {
            enter(index);
            return true;
        });
    }
    const auto sequence = std::make_shared<std::vector<int>>(pingPong(int(order.size())));
    // The timer below takes a remainder by the length of the sequence, which must not be zero.
    if (sequence->empty()) return;
    auto step = std::make_shared<std::size_t>(0);
    timers_.push_back(timer::every(this, 4000ms, [this, sequence, step] {
        // Steps 0 to 3 give pages 2, 3, 2 and 1, which put the strip at -600, -1200, -600 and 0.
        // Step 4 starts again at page 2.
        const int page = (*sequence)[*step % sequence->size()];
        ++*step;
        tween::to(strip_, {.time = 1000ms, .x = -bannerSize.width * (page - 1)});
        const auto& dots = dots_->children();
        for (std::size_t dot = 0; dot < dots.size(); ++dot) {
            dots[dot]->fill = int(dot) == page - 1 ? Color::rgb(240, 200, 90) : Color::white(0.4);
        }
    }));
}

void BoardObject::addRow(int index, double rowY) {
    // at throws if the index is outside the occurrences.
    const auto occurrence = jianghuzhiMod::getCalendar().occurrences().at(std::size_t(index) - 1);
    const auto row = display::newGroup(list_->content(), {HALF_W, rowY});
    imageMod::create(row, "box", 1, "box_list")->setScale(0.98, 0.9);
    const auto picture =
        display::newImage(row, "assets/unpack/box/icon_jianghu_" + std::to_string(index) + ".jpg", {-220, 0});
    const auto title = titles.at(std::size_t(index) - 1);
    uiMod::plainText({.parent = row,
                      .x = -140,
                      .y = -36,
                      .str = title,
                      .size = 26,
                      .color = uiMod::palette::darkBrown,
                      .anchor = Anchor::left});
    uiMod::plainText({.parent = row,
                      .x = -140,
                      .y = 0,
                      .str = subtitles.at(std::size_t(index) - 1),
                      .size = 20,
                      .color = 10,
                      .anchor = Anchor::left});
    const auto line = display::make<StatusLineObject>(row, occurrence, false, timers_);
    line->setPosition(-140, 36);
    imageMod::create(row, "other", 1, "arrow_down", {260, 0})->rotation = -90;
    const auto redPoint = display::newCircle(row, {picture->x + 55, -55}, 11, Color::rgb(220, 40, 30));
    redPoint->isVisible = occurrence && occurrence->Remind == 1;
    // The dot is stored even when hidden, and clearReminder tells the two cases apart by its
    // visibility.
    redPoints_[index] = redPoint;
    // The shade is decided once, which is enough because advance never leaves the not open state.
    // It is added last to lie over the row's other parts, and the row still answers taps.
    if (line->state() == EventState::notOpen) {
        display::newRect(row, {0, 0}, {600, 140}, Color::black(0.45));
    }
    row->onTap([this, index] {
        enter(index);
        return true;
    });
}

void BoardObject::clearReminder(int index) {
    const auto found = redPoints_.find(index);
    // Hiding the dot marks the reminder as counted off, so entering the same event again does not
    // lower the number twice.
    if (found == redPoints_.end() || !found->second->isVisible) return;
    found->second->isVisible = false;
    jianghuzhiMod::setRedNum(jianghuzhiMod::getRedNum() - 1);
    panel_->setRoundNum(1, jianghuzhiMod::getRedNum());
    // The empty callback means that this request does not fill the board a second time.
    if (index == bossIndex) jianghuzhiMod::requestData({}, jianghuzhiMod::Visit::remindedBoss);
}

// Each event has its own conditions, and a refusal returns before clearReminder, so the red dot
// stays. Otherwise the reminder is cleared as soon as the request is sent, without waiting for the
// reply.
void BoardObject::enter(int index) {
    const int hall = buildingMod::getMainBuildingLevel();
    // This event opens its dialog directly, with no level condition and no contest data to fetch.
    if (index == bossIndex) {
        worldBossActivityDialog::create();
        return clearReminder(index);
    }
    if (index == hegemonyIndex) {
        // At level 7 the player gets the message, and from level 8 on the request goes out.
        if (hall < 8) return levelToast(8);
        pvpMod::getManorData(owned(this,
                                   [this](const ContestReply& reply) {
                                       contestScenes::showContest(reply);
                                       cancelTimer();
                                   }),
                             ContestKind::hegemony);
        return clearReminder(index);
    }
    if (controlSetting->closeCrossRealm) return gameUiMod::showMsgPopup("暂未开启，敬请期待");
    if (hall < 20) return levelToast(20);
    pvpMod::getManorData(owned(this,
                               [this](const ContestReply& reply) {
                                   // If the contest is not running, a dialog opens instead and the
                                   // board keeps its timers, so its countdowns go on. They are
                                   // stopped only when the contest itself is shown.
                                   if (reply.ActivityStatus != ContestStatus::running) {
                                       return crossRealmEnterDialog::newView(reply), void();
                                   }
                                   contestScenes::showContest(reply);
                                   cancelTimer();
                               }),
                         ContestKind::expedition, true);
    clearReminder(index);
}

void BoardObject::removeTab() {
    // This stops the banner's current slide but not the timers, so the next turn would start a new
    // one. cancelTimer therefore clears the timers first.
    tween::cancel(strip_);
}

void BoardObject::cancelTimer() {
    for (auto& handle : timers_) timer::cancel(handle);
    // Clearing the handles lets release call this again after a contest was opened without
    // cancelling them twice.
    timers_.clear();
    removeTab();
}

void BoardObject::release() {
    // The timers' callbacks use the board's members, so they are stopped before anything is let
    // go.
    cancelTimer();
    panel_ = nullptr;
    TabContent::release();
}

Shared<BoardObject> create(const Group& parent, const TabPanel& panel) {
    return display::make<BoardObject>(parent, panel);
}

}  // namespace swordfightDialog
