/*
 * Carries out what the realm's screens ask for and writes the outcome into the store of
 * `allnMysteryMod` and the shared member record. An attack's reply feeds the role, then the
 * chapter, then the attack count and the recovery clock. That clock is one date, which
 * `secondsToRecovery` measures from and `recoverIfDue` restarts. The rest turns battle records
 * into rows ready to show.
 */
#include "game/alliance/model/mysteryRealm.h"

#include <cmath>

#include "base/json.h"
#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/rules/roleGains.h"
#include "game/shop/model/goodsAwards.h"
#include "platform/geometry.h"

namespace mysteryRealm {
namespace {

using namespace runtime::data;

std::string ownAllianceId() {
    return allianceMod::getAllianceInfo().value_or("");
}

}  // namespace

std::int64_t secondsToRecovery() {
    const auto recover = getSettingMod::getEnvCfg<std::int64_t>("MystreyRecoverTime");
    // With a recovery time of 3600 and a refresh at 08:00:00, this gives 1800 at 08:30:00 and -1
    // at 09:00:01.
    return common::dateToSec(allnMysteryMod::getMysteryRefreshTime()) + recover - serverClock::now();
}

bool recoverIfDue() {
    // With no attack used there is nothing to give back, and the clock is left alone.
    if (allnMysteryMod::getMysteryAtkNum() >= allnMysteryMod::getDailyAtkTotalNum()) return false;
    if (secondsToRecovery() >= 0) return false;
    allnMysteryMod::addMysterAtkNum();
    // The clock restarts from now, so the next attack waits the full recovery time again.
    allnMysteryMod::saveMysteryRefreshTime(serverClock::nowText());
    return true;
}

void attack(int chapterId, const Formation& embattle, std::function<void(const MysteryAttackReply&)> replied,
            std::function<void()> refreshed) {
    allianceActions::mysteryAttack.send(
        {.AllianceId = ownAllianceId(), .ChapterId = chapterId, .ArmyEmbattle = json::encode(record::write(embattle))},
        [chapterId, replied = std::move(replied), refreshed = std::move(refreshed)](const MysteryAttackReply& reply) {
            // Runs before anything is credited or stored, so the caller still finds the chapter as
            // it was before the attack.
            if (replied) replied(reply);
            logicMod::handleRoleGainExp(reply.exp);
            goodsMod::awardAllGoods(reply.AwardsList);
            // The chapter may be missing, for instance when the store was emptied while the attack
            // was under way; the attack is counted all the same.
            const auto chapter = allnMysteryMod::getMysteryChapterInfo(chapterId);
            if (chapter && reply.DiscipleData) chapter->DiscipleData = *reply.DiscipleData;
            // The first used attack starts the clock; later ones leave it running, so that they
            // don't put off a recovery already under way. The test must come before the
            // `push_back`, after which the list is never empty.
            if (TbAllianceMember.DamageRecord.empty()) allnMysteryMod::saveMysteryRefreshTime(serverClock::nowText());
            TbAllianceMember.DamageRecord.push_back(chapterId);
            if (!reply.winner) {
                if (refreshed) refreshed();
                return;
            }
            if (chapter) chapter->Final = {Role.NickName, serverClock::nowText()};
            // Without a next chapter nothing is sent and the page is refreshed at once.
            allnMysteryMod::updateItemMysteryData(chapterId + 1, [refreshed](const allnMysteryMod::ChapterReply&) {
                if (refreshed) refreshed();
            });
        });
}

Millis slideTime(double distance) {
    constexpr double halfScreen = SCREEN_W / 2;
    // The sign of the distance is dropped: a quarter of the screen to either side takes 100 ms, a
    // whole screen 400 ms.
    return 200ms * (std::abs(distance) / halfScreen);
}

std::string recordTime(const std::string& logTime) {
    // From the sixth character to the fourth from the end: the month, day, hours and minutes.
    const auto characters = common::ustring(logTime);
    // Below nine characters the loop would take nothing, so the text is shown as it came rather
    // than as an empty one.
    if (characters.size() < 9) return logTime;
    std::string shown;
    for (std::size_t i = 5; i + 3 < characters.size(); ++i) {
        const auto& character = characters[i];
        shown += character == "-" ? "/" : character == " " ? "  " : character;
    }
    return shown;
}

RecordRow recordRow(const MysteryRecord& record) {
    const auto row = allnMysteryMod::getMysteryCfg(record.ChapterId);
    // A second figure other than 0 marks a kill; a list with fewer than two figures reads as a
    // plain attack.
    const bool killed = record.HurtNum.size() >= 2 && record.HurtNum[1] != 0;
    return {.name = record.NickName,
            .time = recordTime(record.LogTime),
            .attack = killed ? "击杀了" : "攻击了",
            .enemyName = row ? row->Name : "",
            .enemyLevel = row ? row->Level : 0};
}

void askRecords(int page, std::function<void(const std::vector<RecordRow>&)> then, std::function<void()> onRefusal) {
    allianceActions::mysteryRecords.send(
        {.AllianceId = ownAllianceId(), .Page = page},
        [then = std::move(then)](const MysteryRecordsReply& reply) {
            std::vector<RecordRow> rows;
            for (const auto& record : reply.MysteryRecords) rows.push_back(recordRow(record));
            if (then) then(rows);
        },
        [onRefusal = std::move(onRefusal)](const MysteryRecordsReply& reply) {
            netProtocol::showRefusal(reply);
            if (onRefusal) onRefusal();
        });
}

}  // namespace mysteryRealm
