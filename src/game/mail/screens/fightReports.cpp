// The reports of fights that can be replayed: battles, monster fights and world-boss challenges.
#include "core/runtime/runtime.h"
#include "core/tables/controlSetting.h"
#include "game/mail/model/reportTexts.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportOpening.h"
#include "game/mail/screens/reportParts.h"

namespace reportDialog {
namespace {

using enum enums::battleType;

// "Lin" with the alliance "Oak" becomes "Lin(Oak)"; an empty alliance gives the bare name, without
// empty brackets.
std::string withAlliance(const std::string& name, const std::string& alliance) {
    return alliance.empty() ? name : name + "(" + alliance + ")";
}

// Puts the short name in front instead: "Lin" with "OAK" becomes "(OAK)Lin", and an empty short
// name leaves "Lin".
std::string shortBefore(const std::string& name, const std::string& shortName) {
    return shortName.empty() ? name : "(" + shortName + ")" + name;
}

// Works on a copy, so the report keeps its own list. A shorter list is filled up with zeros and a
// longer one is cut: {3, 5} becomes {3, 5, 0, 0}.
std::vector<int> fourOf(const std::vector<int>& values) {
    std::vector<int> four(values);
    four.resize(4);
    return four;
}

// The same for the 64-bit power figures, which would lose their upper half if they went through
// the int version.
std::vector<std::int64_t> fourOf(const std::vector<std::int64_t>& values) {
    std::vector<std::int64_t> four(values);
    four.resize(4);
    return four;
}

/// The losses of a fight between two lords, from a detail of either kind of report.
template <class Detail>
LostInfoOptions lostInfoOf(const Detail& d, std::string attackName, std::string defendName, int isShare) {
    // The fields are read by name, so a new kind of detail works here as soon as it has all of
    // them, and fails to compile if one is lacking. The names come from the caller, because the
    // battle report adds alliances to them and the challenge report does not.
    return {.attackName = std::move(attackName),
            .defendName = std::move(defendName),
            .attackLost = d.ADeadStat,
            .defendLost = d.DDeadStat,
            .aMasterId = d.AMasterId,
            .dMasterId = d.DMasterId,
            .ALevel = d.ALevel,
            .DLevel = d.DLevel,
            .aShortName = d.AShortName,
            .dShortName = d.DShortName,
            .posX = d.X,
            .posY = d.Y,
            .posAX = d.AX,
            .posAY = d.AY,
            .isShare = isShare};
}

/// The replay, and for the player's own report the return attack, the letter to the opponent, the removal and
/// the sharing.
std::vector<ImageButton> battleButtons(const ReportViewer& viewer, const BattleReport& d, int isAttacker,
                                       const std::string& opponent, const Opening& opening) {
    // A replay is found by HistoryId, so the last argument turns false for a report that has none.
    std::vector<ImageButton> buttons{
        reportOpening::button(viewer, opening, ReportBtn::replay, {.historyId = d.HistoryId}, !d.HistoryId.empty())};
    // A shared report stops at the replay. The player's own report gets four buttons as the
    // attacker and five as the defender.
    if (opening.isShare == 0) {
        // The return attack is offered to the defender alone; it aims at the attacker's role and
        // home position AX, AY.
        if (isAttacker == 0) {
            buttons.push_back(reportOpening::button(
                viewer, opening, ReportBtn::attack,
                {.id = d.ARoleGuid, .type = enums::worldPointType::PLAYER, .x = d.AX, .y = d.AY, .name = opponent}));
        }
        // The letter takes the bare name from the report, not `opponent`, which can carry an
        // alliance in brackets. The last argument is false for a WM_RESOURCE_BATTLE.
        buttons.push_back(reportOpening::button(viewer, opening, ReportBtn::write,
                                                {.enemyName = isAttacker == 1 ? d.DName : d.AName},
                                                d.BattleType != WM_RESOURCE_BATTLE));
        buttons.push_back(reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.ReportId}));
        buttons.push_back(
            reportOpening::button(viewer, opening, ReportBtn::send,
                                  {.reportId = d.ReportId, .reportType = enums::reportType::BATTLE_REPORT}));
    }
    return buttons;
}

}  // namespace

// Expects isAttacker to be 0 or 1. The names and the overflow take anything but 1 as the defender,
// while the return attack and the resource section test for 0 explicitly, so a third value would
// mix the two.
ReportViewer createBattleReport(const BattleReport& d, const std::string& owerId, int isAttacker,
                                const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(enums::reportType::BATTLE_REPORT, opening);
    const bool hasAlliances = !d.DAllianceName.empty();
    const std::string defender = hasAlliances ? withAlliance(d.DName, d.DAllianceName) : d.DName;
    const std::string attacker = hasAlliances ? withAlliance(d.AName, d.AAllianceName) : d.AName;
    const std::string target = withAlliance(d.TName, d.TAllianceName);
    // From here the texts are seen from the player's side. Both are references to the strings
    // above, which live until the function returns.
    const std::string& own = isAttacker == 1 ? attacker : defender;
    const std::string& opponent = isAttacker == 1 ? defender : attacker;
    const std::int64_t overflow = isAttacker == 1 ? d.OverflowA : d.OverflowD;
    // The outcome is worked out for owerId, so the same battle can be a win in one lord's report
    // and a defeat in the other's. Picture, resources and experience below all follow from it.
    const auto [isWon, experience] = reportTexts::battleOutcome(d, owerId);

    viewer->insertTopImgBg({.imgName = isWon ? "report_attack_win.jpg" : "report_attack_lose.jpg",
                            .inScrollView = true,
                            .isWin = isWon ? 1 : 0,
                            .txtTime = d.BattleTime});
    viewer->insertBattleInfo({.selfName = own,
                              .targetName = target,
                              .enemyName = opponent,
                              .targetLv = d.DLevel,
                              .battleType = d.BattleType,
                              .isAttacker = isAttacker,
                              .owerId = owerId,
                              .defendId = d.DId});
    // Rewards may be absent and is read after this test alone. The experience travels with the
    // spoils, so a report without rewards does not pass it on.
    if (d.Rewards) {
        viewer->insertSpoilsInfo({.spoils = *d.Rewards, .jgPoint = experience, .type1 = 1, .overflowFlag = overflow});
    }
    // Both halves mean that the attacker won, told from either side. A defender (0) who lost gets
    // the section with battleResult 0; a defender who held out gets none.
    if ((isAttacker == 1 && isWon) || (isAttacker == 0 && !isWon)) {
        viewer->insertResInfo(
            {.reportType = enums::reportType::BATTLE_REPORT, .resInfo = d.ResNumList, .battleResult = isWon ? 1 : 0});
    }
    // The losses are ordered by attacker and defender, not by own and opponent, so isAttacker
    // plays no part here.
    viewer->insertLostInfo(
        lostInfoOf(d, withAlliance(d.AName, d.AAllianceName), withAlliance(d.DName, d.DAllianceName), opening.isShare));
    // One side with seats is enough; the other side's list may then be empty.
    if (!d.ASpiritBeastInfo.seats.empty() || !d.DSpiritBeastInfo.seats.empty()) {
        viewer->insertPetLostInfo(d.ASpiritBeastInfo.seats, d.DSpiritBeastInfo.seats);
    }
    // Each list is brought to four entries, so ranks and lost power can be matched by position
    // whatever length the report gave them.
    viewer->insertLostSkillInfo({.atkRankList = fourOf(d.AJobRank),
                                 .atkLostSkillPower = fourOf(d.ALostSkillPower),
                                 .defendRankList = fourOf(d.DJobRank),
                                 .defendLostSkillPower = fourOf(d.DLostSkillPower)});

    viewer->addButtons(battleButtons(viewer, d, isAttacker, opponent, opening));
    return viewer;
}

// The player stands as the attacker throughout, so isAttacker is fixed at 1 and no owner id is
// needed.
ReportViewer createMonsterReport(const MonsterReport& d, const Opening& opening) {
    const ReportViewer viewer = reportOpening::open(enums::reportType::MONSTER_REPORT, opening);
    // "Wolf" at level 5 gives "WolfLV.5". The losses below take the bare name, as they get the
    // level in a field of its own.
    const std::string label = d.MName + "LV." + std::to_string(d.MLv);
    viewer->insertTopImgBg(
        {.imgName = "report_attack_monster.jpg", .inScrollView = true, .isWin = d.IsWin, .txtTime = d.BattleTime});
    // An absent army percentage is passed as 0.
    viewer->insertBattleInfo({.targetName = label, .battleType = WM_MONSTER_BATTLE, .isAttacker = 1},
                             d.MArmyPercent.value_or(0));
    if (!d.Rewards.empty()) viewer->insertSpoilsInfo({.spoils = d.Rewards, .type1 = 1});
    // Stands in where the report leaves the attacker's name empty or the level at 0. These are the
    // values role data holds now, not those at the time of the fight.
    const auto& role = runtime::data::Role;
    // The monster's type is shifted by maxRegionId, which keeps it clear of the ids up to that
    // maximum: if that were 10, type 3 would become 13.
    viewer->insertLostInfo({.attackName = d.AName.empty() ? role.NickName : d.AName,
                            .defendName = d.MName,
                            .attackLost = d.ADeadStat,
                            .defendLost = d.DDeadStat,
                            .aMasterId = d.AMasterId,
                            .dMasterId = d.MType + controlSetting->maxRegionId,
                            .ALevel = d.ALv > 0 ? d.ALv : role.RoleLevel,
                            .DLevel = d.MLv,
                            .aShortName = d.AShortName,
                            .posX = d.MX,
                            .posY = d.MY,
                            .posAX = d.AX,
                            .posAY = d.AY,
                            .isShare = opening.isShare,
                            .mShowType = d.MShowType});
    std::vector<ImageButton> buttons{
        reportOpening::button(viewer, opening, ReportBtn::replay, {.historyId = d.HistoryId}, !d.HistoryId.empty())};
    if (opening.isShare == 0) {
        // There is nobody to write to, so the letter has no name and its last argument is false,
        // yet it keeps its place in the order of the buttons.
        buttons.push_back(reportOpening::button(viewer, opening, ReportBtn::write, {}, false));
        buttons.push_back(reportOpening::button(viewer, opening, ReportBtn::delete_, {.reportId = d.ReportId}));
        buttons.push_back(
            reportOpening::button(viewer, opening, ReportBtn::send,
                                  {.reportId = d.ReportId, .reportType = enums::reportType::MONSTER_REPORT}));
    }
    viewer->addButtons(buttons);
    return viewer;
}

// The outcome, the time and the player's side come from the list entry, the names and losses from
// the detail. Both must therefore belong to the same challenge.
void createWorldBossChallengeReport(const ReportEntry& shortReport, const ChallengeDetail& d, const Opening& opening) {
    // The opening is const, so the list entry's id goes into a copy. It has to be set before the
    // viewer opens, and the buttons below get the same copy.
    Opening own = opening;
    own.allReportId = shortReport.Id;
    const ReportViewer viewer = reportOpening::open(enums::reportType::WORLD_BOSS_CHALLENGE_REPORT, own);
    const std::string attacker = shortBefore(d.AName, d.AShortName);
    const std::string defender = shortBefore(d.DName, d.DShortName);
    const bool isChallenger = shortReport.IsAttacker == 1;
    const bool isWon = shortReport.IsWinner == 1;
    viewer->insertTopImgBg({.imgName = isWon ? "report_attack_win.jpg" : "report_attack_lose.jpg",
                            .inScrollView = true,
                            .isWin = shortReport.IsWinner,
                            .txtTime = shortReport.ReportTime});
    viewer->insertBattleInfo({.selfName = isChallenger ? attacker : defender,
                              .enemyName = isChallenger ? defender : attacker,
                              .battleType = WORLD_BOSS_CHALLENGE_REPORT,
                              .isAttacker = shortReport.IsAttacker});
    // Plain names here, since the short names are passed in their own fields and would otherwise
    // come twice. The share flag is fixed at 1 whatever the opening says.
    viewer->insertLostInfo(lostInfoOf(d, d.AName, d.DName, 1));
    // These three buttons are added without a test for sharing, unlike those of the other two
    // reports.
    viewer->addButtons(
        {reportOpening::button(viewer, own, ReportBtn::replay, {.historyId = d.HistoryId}, !d.HistoryId.empty()),
         reportOpening::button(viewer, own, ReportBtn::write, {.enemyName = d.TName}),
         reportOpening::button(viewer, own, ReportBtn::delete_, {.reportId = d.ReportId})});
}

}  // namespace reportDialog
