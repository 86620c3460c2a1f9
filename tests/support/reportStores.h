#pragma once

#include "core/runtime/runtime.h"
#include "game/mail/model/reportRecords.h"

/// Empties every store of reports, the full list and those of each kind.
inline void clearReportStores() {
    rtUtils::report::cleanAllReport();
    runtime::data::TbSpyReport.clear();
    runtime::data::TbBattleReport.clear();
    runtime::data::TbReturnReport.clear();
    runtime::data::TbCollectReport.clear();
    runtime::data::TbMonsterReport.clear();
}
