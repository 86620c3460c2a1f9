#pragma once

#include <functional>

#include "game/shop/model/goodsRecords.h"
#include "platform/display.h"

namespace gameUiMod {

struct AwardBoxOptions {
    Awards itemList;
    /// After the screen has gone.
    std::function<void()> closeListener;
};

/// The chest screen that shows gained goods. It credits nothing.
Group show_awardBox(const AwardBoxOptions& options);

}  // namespace gameUiMod
