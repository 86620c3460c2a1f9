/*
 * Maps a report type code to its title, icon family and viewer title image, and answers a code
 * outside the table with one shared fallback entry.
 */
#include "game/mail/model/reportKinds.h"

#include <map>

const ReportKind& getReportKind(enums::reportType type) {
    using enum enums::reportType;
    static const ReportKind unknown{"未知报告", "mail"};
    // Built on the first call and kept for the rest of the program, so returned references stay
    // valid. A row with two texts leaves titleImage empty.
    static const std::map<enums::reportType, ReportKind> kinds{
        {BATTLE_REPORT, {"战斗报告", "battle", "text_title_battle_report"}},
        {MONSTER_REPORT, {"战斗报告", "battle", "text_title_battle_report"}},
        {SPY_REPORT, {"侦察报告", "mail", "text_title_spy_report"}},
        {BE_SPY_REPORT, {"被侦察报告", "mail", "text_title_spied_report"}},
        {SPY_DYN_MONSTER_REPORT, {"侦察报告", "mail"}},
        {RETURN_REPORT, {"返回报告", "mail", "text_title_return_report"}},
        {COLLECT_REPORT, {"采集报告", "collect", "text_title_collect_report"}},
        {CURSE_REPORT, {"诅咒报告", "mail", "text_title_be_curse_report"}},
        {TOWER_FIGHT_REPORT, {"哨塔战斗报告", "mail", "text_title_battle_report"}},
        {WORLD_BOSS_CHALLENGE_REPORT, {"挑战报告", "mail", "text_title_challenge_report"}},
    };
    const auto found = kinds.find(type);
    return found == kinds.end() ? unknown : found->second;
}
