#include "game/common/headMod.h"

#include "base/fault.h"
#include "ui/media/imageMod.h"

namespace headMod {

Group newHead(const HeadOptions& options) {
    notBuilt("headMod.newHead");
    return display::newGroup(options.parent, {options.x, options.y});
}

Group newRoleHead(const Group& parent, int masterId) {
    constexpr Point photoOffset{-6, -9};
    const Group head = display::newGroup(parent);
    head->anchorChildren = true;
    imageMod::create(head, "box", 1, "box_head_bg1");
    if (!imageMod::tryCreate(head, {"icon", 2, fmt::format("head_photo{}", masterId)}, photoOffset)) {
        imageMod::create(head, "icon", 2, "head_photo1", photoOffset);
    }
    return head;
}

}  // namespace headMod
