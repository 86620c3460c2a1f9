/*
 * Hands out one shared stage group, weakly held and made anew once removed.
 */
#include "core/globals.h"

Group globalGroup() {
    static std::weak_ptr<display::GroupObject> shared;
    Group group = shared.lock();
    if (!display::exists(group)) {
        group = display::newGroup(display::stage());
        shared = group.pointer();
    }
    return group;
}
