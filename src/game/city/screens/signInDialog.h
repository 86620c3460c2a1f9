#pragma once

#include "game/rules/goodsRecords.h"

namespace signInDialog {

struct Options {
    /// The seven awards of the cycle. Days without one are left out.
    Awards itemList;
    int signInNum = 0;
    int todayIsSign = 0;
};

/// The box of the daily sign-in, above every scene.
void create(const Options& options);

}  // namespace signInDialog
