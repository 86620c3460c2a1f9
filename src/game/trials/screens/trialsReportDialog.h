#pragma once

#include "platform/display.h"

/// The trials' battle reports, each to replay.
namespace trialsReportDialog {

Group create();

}  // namespace trialsReportDialog
