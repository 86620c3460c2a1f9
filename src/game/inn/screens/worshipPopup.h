#pragma once

/// The statue of the last champion of the hegemony, whom the player may worship once for a reward.
namespace worshipPopup {

void open();

}  // namespace worshipPopup
