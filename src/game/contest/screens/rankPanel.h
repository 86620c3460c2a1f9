#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/contest/model/contestReplies.h"
#include "game/contest/screens/contestTasks.h"
#include "platform/display.h"
#include "platform/text.h"

/// What the two contests' rank panels share: the frame that slides up over the map, the countdowns to the contest's
/// end in their tabs, and the lists that a tab asks once and shows again on every later tap.
namespace rankPanel {

/// The countdowns of a panel's tabs, on the contest's one-second ticks; they stop when the panel goes.
class EndCountdowns {
public:
    explicit EndCountdowns(ContestTaskList tasks) : tasks_(std::move(tasks)) {}
    EndCountdowns(const EndCountdowns&) = delete;
    EndCountdowns& operator=(const EndCountdowns&) = delete;
    ~EndCountdowns() { stop(); }

    /// Counts the seconds to the contest's end on `value`, and runs `onOver` once they are up. With none left it
    /// counts nothing and returns false.
    bool count(const Text& value, std::function<void()> onOver = {});
    void stop();

private:
    ContestTaskList tasks_;
    std::vector<ContestTasks::Tick> ticks_;
};

/// A panel that slides up over the contest map, and down and away when it is closed.
class PanelObject : public display::GroupObject {
public:
    void closeSelf();

protected:
    /// Call first from the panel's own `build`.
    void slideIn(ContestTaskList tasks);
    EndCountdowns* countdowns() { return countdowns_.get(); }
    void release() override;

private:
    std::unique_ptr<EndCountdowns> countdowns_;
    bool isClosing_ = false;
};

/// The contributions of the player's side and the award tiers, each asked when first shown.
class AskedOnce {
public:
    void showContributions(display::DisplayObject* owner);
    void showAwards(display::DisplayObject* owner, const std::string& title, bool isAlliance = false);

private:
    std::shared_ptr<const std::vector<ContestStanding>> contributions_;
    std::shared_ptr<const std::vector<ContestAwardTier>> awards_;
};

}  // namespace rankPanel
