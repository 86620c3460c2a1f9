#pragma once

#include "game/services/model/techRecords.h"

/// The research, as the rest of the client reaches it.
namespace techMod {

/// Empty for a technique that was never studied.
Row<Tech> getTechInfo(int techId);

}  // namespace techMod
