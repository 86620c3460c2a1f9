// The reports of marches that did not fight: a return, with its reason, and a gathering, with its gains.
#include "game/mail/model/reportTexts.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportOpening.h"
#include "ui/widgets/labels.h"

namespace reportDialog {
namespace {}  // namespace

// The reason is a single line of text in the fixed group, placed in the screen's coordinates. It
// therefore neither scrolls nor adds to the running height, unlike the stacked sections of the
// gathering report below.
ReportViewer createReturnReport(const ReturnReport& d, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(enums::reportType::RETURN_REPORT, opening);
    viewer->insertTopImgBg({});
    uiMod::plainText({.parent = viewer->fixedGroup(),
                      .x = 50,
                      .y = 480,
                      .str = reportTexts::returnLine(d),
                      .size = 26,
                      .color = 4,
                      .anchor = Anchor::topLeft,
                      .width = 540});
    viewer->addButtons({reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.ReportId})});
    return viewer;
}

ReportViewer createCollectReport(const CollectReport& d, const Opening& opening) {
    // Sections stack in the order of these calls, each starting at the running height the one
    // before left, so moving a call moves its section on the page.
    const ReportViewer viewer = reportOpening::open(enums::reportType::COLLECT_REPORT, opening);
    viewer->insertTopImgBg({.inScrollView = true, .txtTime = d.ReturnTime});
    viewer->insertCollectInfo({.targetName = d.TargetName, .targetLv = d.TargetLv, .collectX = d.X, .collectY = d.Y});
    viewer->insertResInfo({.reportType = enums::reportType::COLLECT_REPORT,
                           .resInfo = d.ResNumList,
                           .battleResult = 1,
                           .gameGold = d.GameGold});
    // Without rewards the section is left out altogether. The 0 marks a gathering's spoils, since
    // the option's default of 1 stands for a fight's.
    if (d.Rewards) viewer->insertSpoilsInfo({.spoils = *d.Rewards, .type1 = 0});
    viewer->addButtons({reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.ReportId}, true, 2)});
    return viewer;
}

}  // namespace reportDialog
