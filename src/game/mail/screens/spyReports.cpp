// The reports of spies: the player's own at a city or mine, another's at the player's, and the player's at a fort.
#include "core/runtime/runtime.h"
#include "game/common/headCards.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportOpening.h"
#include "game/mail/screens/reportParts.h"
#include "ui/widgets/labels.h"

namespace reportDialog {
namespace {

using enum enums::reportType;

// Compared with the number of `SpyType`; a report on any other point gets no section about
// resources.
constexpr int cityPointType = 11;

Formation formationOf(const std::vector<SpiedArmy>& armies) {
    Formation formation;
    for (const auto& army : armies) formation.push_back({.type = army.Type, .num = army.Num, .pos = army.Pos});
    return formation;
}

// The ranks arrive as a plain list and are keyed from 1: {3, 5} becomes 1 → 3 and 2 → 5.
StarRanks ranksOf(const std::vector<int>& ranks) {
    StarRanks byClass;
    for (std::size_t index = 0; index < ranks.size(); ++index) byClass[static_cast<int>(index) + 1] = ranks[index];
    return byClass;
}

}  // namespace

// Sections appear in the order of the calls. The attack button is given the target's id, type,
// place and name, the delete button just the report's id.
ReportViewer createSpyReport(const SpyReport& d, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(SPY_REPORT, opening);
    // A target without a defending lord goes by the name of the place, here and on the attack
    // button.
    const std::string target = d.DefendRoleName.empty() ? d.SpyName : d.DefendRoleName;
    // Has to precede the sections: `inScrollView` throws away the current scroll area and makes a
    // taller one.
    viewer->insertTopImgBg({.imgName = "report_spy.jpg", .inScrollView = true, .txtTime = d.SpyTime});
    // `masterId` is given in every case, with 1 standing in when the report has none, so the
    // target is drawn as a lord's head and not as a building.
    viewer->insertTargetInfo(
        {.x = d.X, .y = d.Y, .name = target, .masterId = d.MasterId > 0 ? d.MasterId : 1, .lv = d.Lv});
    // Tested for presence, so a garrison of 0 is still reported.
    if (d.DefendArmyNum) viewer->insertDefendNum(*d.DefendArmyNum);
    if (static_cast<int>(d.SpyType) == cityPointType) {
        viewer->insertResInfo({.reportType = SPY_REPORT,
                               .pointType = d.SpyType,
                               .resInfo = d.ResNumInfo,
                               .resLv = d.Lv,
                               .needGatherRes = d.NeedGatherRes});
    }
    viewer->insertArmiesInfo(formationOf(d.ArmyInfo), ranksOf(d.TargetJobRank));
    if (!d.SpiritBeastInfo.seats.empty()) viewer->insertPetArmiesInfo(d.SpiritBeastInfo.seats);
    viewer->addButtons(
        {reportOpening::button(viewer, opening, ReportBtn::attack,
                               {.id = d.TargetId, .type = d.SpyType, .x = d.X, .y = d.Y, .name = target}),
         reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.Id})});
    return viewer;
}

// Everything here goes into the fixed group at set places; no section is inserted and nothing
// scrolls. The name comes from the list entry, the portrait and coordinates from the report
// itself.
ReportViewer createBeSpyReport(const ReportEntry& entry, const BeSpiedReport& d, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(BE_SPY_REPORT, opening);
    viewer->insertTopImgBg({.imgName = "report_spy.jpg", .txtTime = d.SpyTime});
    const Group fixed = viewer->fixedGroup();
    constexpr double rowY = 520;
    headMod::newRoleHead({.parent = fixed, .x = 110, .y = rowY, .masterId = d.AMasterId, .level = d.ALv});
    uiMod::plainText({.parent = fixed,
                      .x = 190,
                      .y = rowY - 30,
                      .str = entry.TargetName,
                      .size = 24,
                      .color = 4,
                      .anchor = Anchor::left});
    viewer->coordinateLink(fixed, {190, rowY - 4}, d.AX, d.AY, 24);
    const std::string& ownName = runtime::data::Role.NickName;
    // The spied place counts as the player's city when its name contains the player's own. The
    // empty test is needed because `find` with an empty string succeeds at position 0, which would
    // turn any place into the city.
    const bool isCity = !ownName.empty() && d.SpyName.find(ownName) != std::string::npos;
    uiMod::plainText({.parent = fixed,
                      .x = 380,
                      .y = rowY - 16,
                      .str = "侦察了您的" + (isCity ? std::string("主城") : d.SpyName),
                      .size = 24,
                      .color = 4,
                      .anchor = Anchor::left,
                      .width = 230});
    viewer->addButtons({reportOpening::button(viewer, opening, ReportBtn::delete_)});
    return viewer;
}

// Unlike a spied lord, a fort is passed as `npcId` and so gets a building's portrait, with type 1
// when the report gives none. Its troops are shown twice: by formation and summed by unlock level.
ReportViewer createDYNSpyReport(const DynSpyReport& d, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(SPY_DYN_MONSTER_REPORT, opening);
    viewer->insertTopImgBg({.imgName = "report_spy.jpg", .txtTime = d.SpyTime});
    viewer->insertTargetInfo({.x = d.TargetX,
                              .y = d.TargetY,
                              .name = d.TargetName,
                              .npcId = d.TargetType > 0 ? d.TargetType : 1,
                              .lv = d.TargetLv});
    viewer->insertArmiesInfo(formationOf(d.Embattle));
    viewer->insertDscipleInfo(d.DiscipleInfo);
    viewer->addButtons({reportOpening::button(viewer, opening, ReportBtn::attack,
                                              {.id = d.TargetId,
                                               .type = enums::worldPointType::DYN_MONSTER,
                                               .x = d.TargetX,
                                               .y = d.TargetY,
                                               .name = d.TargetName}),
                        reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.Id})});
    return viewer;
}

}  // namespace reportDialog
