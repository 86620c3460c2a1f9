#pragma once

namespace levelMod {

/// While another full-screen award effect shows, no level-up sequence starts.
void setOtherEffectStatus(bool isShowing);

}  // namespace levelMod
