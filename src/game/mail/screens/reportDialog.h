#pragma once

#include "base/value.h"

namespace reportDialog {

/// `reportData` is the reply of 10772.
void createBeCurseReport(std::int64_t allReportId, const Value& reportData);

}  // namespace reportDialog
