#pragma once

#include "game/hud/model/completionCheck.h"
#include "game/hud/model/timedJobs.h"
#include "platform/text.h"

namespace hud {

class QueueList;

/// The drawer at the left edge that lists the own marches and the running upgrades. Seen or not, it settles each of
/// them when its time is up.
class QueueBox : public display::GroupObject {
public:
    void build();
    void updateElement();
    void doEffect(bool slideOut);

private:
    struct Tab {
        Shared<QueueList> list;
        Text counter;
    };

    Tab addTab(double tabY, const char* icon, const char* emptyText);
    void updateMarches();
    void updateUpgrades();
    void open(const Shared<QueueList>& list);
    void collapse();
    void slideDrawer(bool isOpening);
    void showOnly(const Shared<QueueList>& list);

    Group drawer_;
    Tab marches_;
    Tab upgrades_;
    CompletionCheck marchCheck_;
    timedJobs::Poller pollUpgrades_ = timedJobs::newUpgradeQueue();
    bool isOpen_ = false;
    bool isSliding_ = false;
};

}  // namespace hud
