#pragma once

#include "game/shop/model/techDonation.h"

namespace techDonationView {

/// Celebrates what the technologies gained, until it is tapped.
void show(const techDonation::Result& result);

}  // namespace techDonationView
