/*
 * Applies what boss replies bring to the shared state and tells the listeners through events. A
 * life change is written to the boss's row before its event goes out, and rankings are sorted and
 * cut before theirs. The fight data is one object for the whole program, made on first use and
 * changed through the returned reference.
 */
#include "game/dungeon/model/worldBoss.h"

#include <algorithm>

#include "core/runtime/roleData.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/world/model/marchRtUtils.h"

namespace runtime::data {
ROLE_DATA(TbBossActivity);
}

namespace models::worldBoss {

BossFightData& fightData() {
    static BossFightData data;
    return data;
}

Row<FightRecord> marchAt(const Row<WorldBoss>& boss) {
    return boss ? rtUtils::fightRecord::getFightRecordByCoordinate(boss->X, boss->Y) : nullptr;
}

void setBossLife(const std::string& bossId, std::int64_t hp, int stage) {
    const auto boss = worldBossMod::getBossInofWithBossId(bossId);
    if (!boss) return;
    // The event carries the stored life, so a blow that leaves -50 is both kept and announced as
    // 0.
    boss->CurrentHP = std::max<std::int64_t>(0, hp);
    boss->Stage = stage;
    eventManager::dispatchEvent(events::worldBossLifeUpate,
                                {.bossId = bossId, .currentHp = boss->CurrentHP, .currentStage = stage});
}

void sortByRank(std::vector<BossRank>& ranking) {
    // Of 2500 rows, the 2000 with the lowest rank numbers stay; a list of up to 2000 is only
    // sorted, with equal ranks left in the order received.
    if (ranking.size() > shownPlaces) {
        std::ranges::partial_sort(ranking, ranking.begin() + shownPlaces, {}, &BossRank::Rank);
        ranking.resize(shownPlaces);
    }
    std::ranges::stable_sort(ranking, {}, &BossRank::Rank);
}

void announceRankings(BossRankings rankings) {
    // An absent list sends no event, while one that came empty still does.
    if (auto& roles = rankings.RoleRankList) {
        sortByRank(*roles);
        eventManager::dispatchEvent(events::worldBossRoleRankChange, {*roles});
    }
    if (auto& alliances = rankings.AllianceRankList) {
        sortByRank(*alliances);
        eventManager::dispatchEvent(events::worldBossAllnRankChange, {*alliances});
    }
}

void insertChallengeReport(const std::optional<ReportEntry>& shortReport, bool isAttacker) {
    if (!shortReport) return;
    ReportEntry entry = *shortReport;
    entry.ReportType = enums::reportType::WORLD_BOSS_CHALLENGE_REPORT;
    entry.IsAttacker = isAttacker ? 1 : 0;
    entry.HasRead = 0;
    entry.ReportTime = serverClock::nowText();
    rtUtils::report::insertNewAllReport(std::move(entry));
}

}  // namespace models::worldBoss
