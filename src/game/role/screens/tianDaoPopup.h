#pragma once

#include <functional>

#include "platform/display.h"

namespace roleDetailDialog {

/// The daily training and the heaven books, in a popup that goes with `tab`. Refused at the lord's own level.
void showTianDaoPopup(const Group& tab, std::function<void()> closeListener);

}  // namespace roleDetailDialog
