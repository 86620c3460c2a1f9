#pragma once

#include <utility>

#include "platform/display.h"

namespace eventManager {

/// The owner of listeners that a screen starts and stops while it stays, as a tab does between its showings or a scene
/// while it is hidden. It is an empty child of the screen, so that the listeners end with their owner, as every other
/// listener does, when `stop` removes it.
class Listening {
public:
    /// A fresh owner under `screen`, in place of the last one, whose listeners end.
    Owner start(const Group& screen) {
        stop();
        owner_ = display::newGroup(screen);
        return owner_;
    }

    void stop() { display::remove(Object(std::exchange(owner_, {}))); }

private:
    Group owner_;
};

}  // namespace eventManager
