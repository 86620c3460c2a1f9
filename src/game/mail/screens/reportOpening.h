#pragma once

#include "game/mail/screens/reportDialog.h"

/// What every kind of report does alike when it opens.
namespace reportOpening {

/// A viewer for that kind, sliding up from below the screen in 300 ms.
ReportViewer open(enums::reportType kind, const reportDialog::Opening& opening);

/// One of the viewer's buttons, aimed at its list entry and its list.
ImageButton button(const ReportViewer& viewer, const reportDialog::Opening& opening, reportDialog::ReportBtn kind,
                   reportDialog::ReportBtnParams params = {}, bool canTouch = true, double scaleNum = 1);

}  // namespace reportOpening
