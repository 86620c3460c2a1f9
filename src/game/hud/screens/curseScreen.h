#pragma once

#include "game/mail/model/reportRecords.h"

namespace hud {

/// Tells, above everything, who has cursed the city, and offers the report.
void showCurseScreen(const ReportEntry& report);

}  // namespace hud
