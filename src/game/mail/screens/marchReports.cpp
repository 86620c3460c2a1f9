// The reports of marches that did not fight: a return, with its reason, and a gathering, with its gains.
#include "core/tables/clientContent.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportOpening.h"
#include "ui/widgets/labels.h"

namespace reportDialog {
namespace {

using enum enums::reportReturnType;

std::string returnLine(const ReturnReport& d) {
    const auto& texts = clientContent->returnReport;
    const auto found = texts.find(d.ReturnType);
    const std::string reason = found == texts.end() ? std::string() : found->second;
    switch (d.ReturnType) {
        case STAY:
            return d.TargetName + "Lv." + std::to_string(d.TargetLv) + "(" + std::to_string(d.X) + "," +
                   std::to_string(d.Y) + ")" + reason;
        case TARGET_LEAVE:
        case WAR_PROTECT:
        case TOWER_NO_EXIST:
            return d.TargetName + reason;
        case SEND_BACK:
            return d.TargetName + "卫城已建设完成";
        default:
            return reason;
    }
}

}  // namespace

ReportViewer createReturnReport(const ReturnReport& d, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(enums::reportType::RETURN_REPORT, opening);
    viewer->insertTopImgBg({});
    uiMod::plainText({.parent = viewer->fixedGroup(),
                      .x = 50,
                      .y = 480,
                      .str = returnLine(d),
                      .size = 26,
                      .color = 4,
                      .anchor = Anchor::topLeft,
                      .width = 540});
    viewer->addButtons({reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.ReportId})});
    return viewer;
}

ReportViewer createCollectReport(const CollectReport& d, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(enums::reportType::COLLECT_REPORT, opening);
    viewer->insertTopImgBg({.inScrollView = true, .txtTime = d.ReturnTime});
    viewer->insertCollectInfo({.targetName = d.TargetName, .targetLv = d.TargetLv, .collectX = d.X, .collectY = d.Y});
    viewer->insertResInfo({.reportType = enums::reportType::COLLECT_REPORT,
                           .resInfo = d.ResNumList,
                           .battleResult = 1,
                           .gameGold = d.GameGold});
    if (d.Rewards) viewer->insertSpoilsInfo({.spoils = *d.Rewards, .type1 = 0});
    viewer->addButtons({reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.ReportId}, true, 2)});
    return viewer;
}

}  // namespace reportDialog
