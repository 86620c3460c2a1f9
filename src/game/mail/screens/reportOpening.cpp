/*
 * Opens a report's viewer with a slide and ties its buttons to the entry it came from.
 */
#include "game/mail/screens/reportOpening.h"

#include "platform/tween.h"

namespace reportOpening {

ReportViewer open(enums::reportType kind, const reportDialog::Opening& opening) {
    const ReportViewer viewer =
        reportDialog::createReportDialog({.reportType = kind, .closeListener = opening.closeListener});
    // The tween runs from the given y to the viewer's present one, so the viewer must already
    // stand in its final place.
    tween::from(viewer, {.time = 300ms, .y = viewer->y + SCREEN_H});
    return viewer;
}

ImageButton button(const ReportViewer& viewer, const reportDialog::Opening& opening, reportDialog::ReportBtn kind,
                   reportDialog::ReportBtnParams params, bool canTouch, double scaleNum) {
    // These three fields replace whatever the caller put in params; the rest pass through
    // unchanged.
    params.reportList = opening.reportList;
    params.allReportId = opening.allReportId;
    params.reportDialog = viewer;
    return reportDialog::newReportBtn(
        {.btnType = kind, .canTouch = canTouch, .scaleNum = scaleNum, .listenerParams = std::move(params)});
}

}  // namespace reportOpening
