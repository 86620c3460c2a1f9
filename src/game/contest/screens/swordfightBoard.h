#pragma once

#include "game/contest/model/jianghuzhiMod.h"
#include "platform/timer.h"
#include "ui/widgets/tabPanel.h"

/// The board of the big events: a banner that plays by itself, and a list, each with its state and countdown.
namespace swordfightDialog {

enum class EventState { running = 1, upcoming, ended, notOpen };

/// The state of an occurrence at `now`, and the seconds to its next change.
struct EventClock {
    EventState state = EventState::notOpen;
    std::int64_t seconds = 0;
};
EventClock clockOf(const std::optional<jianghuzhiMod::Occurrence>& occurrence, std::int64_t now);
/// A shown line's next second: an upcoming line runs once its wait is 0 or less, a running one ends once its time
/// left is, and an ended or unopened line stays as it is.
EventClock advance(EventState shown, const std::optional<jianghuzhiMod::Occurrence>& occurrence, std::int64_t now);

/// The pages the banner slides to, in turn, from page 1.
std::vector<int> pingPong(int pages);

class BoardObject : public tabPanel::TabContent {
public:
    void build(TabPanel panel);
    /// Stops the banner.
    void removeTab() override;
    void cancelTimer();

private:
    void release() override;
    void fill(const jianghuzhiMod::Calendar& calendar);
    void addBanner(const std::array<int, 3>& order);
    void addRow(int index, double rowY);
    void enter(int index);
    void clearReminder(int index);

    TabPanel panel_;
    Group dots_;
    widget::ScrollView list_;
    std::map<int, Object> redPoints_;
    std::vector<timer::Handle> timers_;
    Group strip_;
};

Shared<BoardObject> create(const Group& parent, const TabPanel& panel);

}  // namespace swordfightDialog
