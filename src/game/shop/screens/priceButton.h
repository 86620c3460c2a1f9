#pragma once

#include "ui/widgets/buttons.h"

namespace priceButton {

/// A yuan sign and the price in digit pictures, centred.
Group addPrice(const Group& parent, Point center, double yuan);

/// The plain button that buys something for money.
void create(const Group& parent, Point center, double yuan, std::function<void()> onRelease);

}  // namespace priceButton
