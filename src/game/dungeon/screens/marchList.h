#pragma once

#include "base/wireId.h"
#include "platform/display.h"
#include "platform/text.h"
#include "ui/widgets/ninePatch.h"

namespace dungeonUi {

/// The own marches of the dungeon, with their countdowns. Its refresh also settles a march whose time is up, one at a
/// time: while the answer is awaited, the list stands still.
class MarchListObject : public display::GroupObject {
public:
    void build();
    void updateElement();
    bool isAsking() const { return askingServer_; }

private:
    class Row;

    void toggle();
    void showCollapsed(bool isCollapsed);
    void refreshStatus();
    void settle(const WireId& marchId);
    void placeRows();

    bool askingServer_ = false;
    bool isCollapsed_ = false;
    bool isSliding_ = false;
    Group panel_;
    NinePatch box_;
    Group content_;
    Image arrow_;
    Group badge_;
    Text count_;
    Group status_;
    std::vector<Shared<Row>> rows_;
};

using MarchList = Shared<MarchListObject>;

MarchList newDungeonItem(const Group& parent);

}  // namespace dungeonUi
