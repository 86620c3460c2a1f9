#pragma once

#include "base/value.h"

namespace tables {

/// Applies a downloaded overlay, whose keys say what each value replaces: "M_3_7" the rows 3 and 7, "MM_2~10" the rows
/// 2 to 10, and "C" the whole table. A row for which the value has no entry is removed and leaves an absent entry.
/// Malformed keys are ignored, and so are row numbers for a table that is not a list.
void applyOverlay(Value& table, const Value& overlay);

}  // namespace tables
