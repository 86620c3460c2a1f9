#pragma once

#include <string_view>

#include "base/value.h"
#include "platform/display.h"

namespace reportDialog {

/// An empty full-screen page in `globalGroup`, titled with a frame of the "text" sheet. Its close button slides it
/// away.
Group createReportDialog(std::string_view titleImg);

/// `reportData` is the reply of 10772.
void createBeCurseReport(std::int64_t allReportId, const Value& reportData);

}  // namespace reportDialog
