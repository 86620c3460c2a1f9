#pragma once

#include "game/account/model/payment.h"

/// Our own payment page. A paid result closes it and goes to `sdkFunc::payOnComplete`.
namespace payWayView {

void init(const RechargeInfo& purchase);
void clean();

/// While the page is open, brings it to the front and hides the floating button.
void paygrouphideBuoy();

}  // namespace payWayView
