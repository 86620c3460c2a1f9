#pragma once

#include "core/hooks.h"

/// What a verified recharge asks of the features that reward it.
namespace rechargeView {

/// The lord's first recharge: an award waits among the activities, whose button asks for attention.
inline Hook<void()> firstRecharge;

}  // namespace rechargeView
