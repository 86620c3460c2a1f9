// The reports of a curse on a city, and of a fight at a watch tower.
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportOpening.h"

namespace reportDialog {

// Fills the viewer from top to bottom: the picture with the time, the two sides, then the losses.
// Each loss is optional in the report and gets a section only if it is there.
ReportViewer createBeCurseReport(const CurseReport& d, int isAttacker, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(enums::reportType::CURSE_REPORT, opening);
    viewer->insertTopImgBg({.imgName = "report_be_curse.jpg", .txtTime = d.CurseTime});
    viewer->insertCurseInfo({.curseName = d.CurseRoleName,
                             .beCurseName = d.TargetName,
                             .isAttacker = isAttacker,
                             .isShare = opening.isShare});
    if (d.LostDisciple) viewer->insertCurseDiscipleLost(*d.LostDisciple);
    if (d.LostResource) {
        viewer->insertResInfo({.reportType = enums::reportType::CURSE_REPORT, .resInfo = *d.LostResource});
    }
    // A report opened from a chat row comes with isShare at 1 and ends here, without buttons.
    if (opening.isShare != 1) {
        // The other side, as the player sees it: the curser for the cursed city, the cursed for the curser.
        const std::string otherSide = isAttacker == 1 ? d.TargetName : d.CurseRoleName;
        // Deleting goes by Id but sending by ReportId, so the two must not be swapped.
        viewer->addButtons(
            {reportOpening::button(viewer, opening, ReportBtn::write, {.enemyName = otherSide}),
             reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.Id}),
             reportOpening::button(viewer, opening, ReportBtn::send,
                                   {.reportId = d.ReportId, .reportType = enums::reportType::CURSE_REPORT})});
    }
    return viewer;
}

// Opens the report from the cursed side, with isAttacker at 0, and lets go of the viewer.
void createBeCurseReport(std::int64_t allReportId, const CurseReport& report) {
    createBeCurseReport(report, 0, {.allReportId = allReportId});
}

void createTowerBattleReport(const TowerReport& d, int isAttacker, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(enums::reportType::TOWER_FIGHT_REPORT, opening);
    viewer->insertTopImgBg({.imgName = "report_spy.jpg", .txtTime = d.BattleTime});
    // The defender sees who came: the attacker's place, name, level and head, with head 1 for an
    // AMasterId of 0 or less. Any other reader gets a battle line naming the defender.
    if (isAttacker == 0) {
        viewer->insertTargetInfo({.x = d.AX,
                                  .y = d.AY,
                                  .name = d.AName,
                                  .masterId = d.AMasterId > 0 ? d.AMasterId : 1,
                                  .lv = d.ALevel,
                                  .isTower = true});
    } else {
        viewer->insertBattleInfo(
            {.targetName = d.DName, .battleType = enums::battleType::WORLD_TOWER_ATK, .isAttacker = 1});
    }
    // Both sides see the tower's place and durability.
    viewer->insertTowerInfo({.x = d.TX, .y = d.TY, .durable = d.TDurable, .totalDurable = d.TotalDurable});
    std::vector<ImageButton> buttons;
    // Only the defender can write to the other side from here; the attacker's report has the
    // delete button alone.
    if (isAttacker == 0) {
        buttons.push_back(reportOpening::button(viewer, opening, ReportBtn::write, {.enemyName = d.AName}));
    }
    buttons.push_back(reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.Id}));
    viewer->addButtons(buttons);
}

}  // namespace reportDialog
