/*
 * Holds the realm's unlocked chapters in a store of six sections and answers the screens'
 * questions by joining them with the design rows and the member's record. Replies enter through
 * `updateMysteryData` and `updateItemMysteryData`; both pass through `saveItemMysteryData`, which
 * files a chapter under the section its design row names. Claimed chests, attacks made and the
 * refresh time lie in the shared `TbAllianceMember`, so emptying the store leaves them as they
 * are.
 */
#include "game/alliance/model/allnMysteryMod.h"

#include <algorithm>

#include "core/tables/getSettingMod.h"
#include "game/common/model/show.h"
#include "game/rules/rounding.h"

namespace allnMysteryMod {
namespace {

using runtime::data::TbAllianceMember;

// Stands in for an empty refresh time, so that `mysteryRealm::secondsToRecovery` still has a date
// to parse, one long past.
constexpr auto neverRefreshed = "2016-06-10 00:00:00";

Store store;

ChapterRequest chapterRequest(int chapterId) {
    return {.AllianceId = TbAllianceMember.AllianceId, .ChapterId = chapterId};
}

// A reply with a whole member record replaces the shared one and its separate fields are ignored.
// Otherwise just the three realm fields are taken over, and the rest of the record, such as
// `AllianceId`, stays.
void takeMemberFields(const RealmReply& reply) {
    if (reply.Member) {
        TbAllianceMember = *reply.Member;
        return;
    }
    TbAllianceMember.MysteryReward = reply.MysteryReward;
    TbAllianceMember.DamageRecord = reply.DamageRecord;
    TbAllianceMember.MysteryRefreshTime = reply.MysteryRefreshTime;
}

}  // namespace

void initMysteryData() {
    store = {};
}

void cleanMysteryData() {
    store = {};
}

const Store& getMysteryData() {
    return store;
}

void saveItemMysteryData(const MysteryChapter& chapter) {
    const auto row = getMysteryCfg(chapter.ChapterId);
    // Sections count from 1 and the array from 0: section 6 goes to index 5, while a row with
    // section 0 or 7 would fall outside the array and is dropped.
    if (!row || row->Section < 1 || row->Section > sectionCount) return;
    // Overwriting the held chapter avoids a second entry with the same id, which
    // `getSectionUnlockNum` and `getSectionPassNum` would count twice.
    if (const auto held = getMysteryChapterInfo(chapter.ChapterId)) {
        *held = chapter;
    } else {
        store[row->Section - 1].push_back(makeRow(chapter));
    }
}

void saveMysteryData(const std::vector<MysteryChapter>& chapters) {
    for (const auto& chapter : chapters) saveItemMysteryData(chapter);
}

Price chestCondition(const MysteryChapterRow& chapter) {
    return Price::contribution(chapter.DonateLimit);
}

Row<MysteryChapter> getMysteryChapterInfo(int chapterId) {
    for (const auto& section : store) {
        if (auto chapter = findRow(section, &MysteryChapter::ChapterId, chapterId)) return chapter;
    }
    return {};
}

Formation getChapterFormation(int chapterId) {
    const auto chapter = getMysteryChapterInfo(chapterId);
    Formation formation;
    // Slots count from 1. A locked chapter still fills its slots, with type 0 and count 0.
    for (int slot = 1; slot <= formationSlots; ++slot) {
        const auto [type, count] = chapter ? nth(chapter->DiscipleData, slot) : std::array<std::int64_t, 2>{};
        formation.push_back({.type = logicMod::toInt(type), .num = count, .pos = slot});
    }
    return formation;
}

Ref<const MysteryChapterRow> getMysteryCfg(int chapterId) {
    return getSetting::TcAllnMystery.find(&MysteryChapterRow::Id, chapterId);
}

bool checkChapterHasGetAwards(int chapterId) {
    return std::ranges::count(TbAllianceMember.MysteryReward, chapterId) > 0;
}

std::vector<Ref<const MysteryChapterRow>> getSectionChapter(int section) {
    return getSetting::TcAllnMystery.findAll(&MysteryChapterRow::Section, section);
}

int getSectionUnlockNum(int section) {
    // The store receives unlocked chapters only, so the length of the section is the count.
    return static_cast<int>(nth(store, section).size());
}

int getSectionPassNum(int section) {
    const auto chapters = nth(store, section);
    return static_cast<int>(std::ranges::count_if(chapters, &MysteryChapter::isCleared));
}

// `Chest` is declared in rising order, so `std::max` keeps the better one: a cleared, unclaimed
// normal chapter beside a boss whose chest is claimed gives `normal`. The contribution that
// `chestCondition` asks is not looked at.
Chest getSectionUnclaimedType(int section) {
    auto best = Chest::none;
    for (const auto& chapter : nth(store, section)) {
        if (!chapter->isCleared() || checkChapterHasGetAwards(chapter->ChapterId)) continue;
        const auto row = getMysteryCfg(chapter->ChapterId);
        best = std::max(best, row && row->Boss == 1 ? Chest::boss : Chest::normal);
    }
    return best;
}

int getDailyAtkTotalNum() {
    return getSettingMod::getEnvCfg("AllianceMysteryLimit", 0);
}

int getMysteryAtkNum() {
    // With a limit of 10 and 3 recorded attacks, 7 are left.
    return getDailyAtkTotalNum() - static_cast<int>(TbAllianceMember.DamageRecord.size());
}

void addMysterAtkNum() {
    auto& attacks = TbAllianceMember.DamageRecord;
    // `mysteryRealm::attack` appends, so the first entry is the oldest. Dropping it raises
    // `getMysteryAtkNum` by one.
    if (!attacks.empty()) attacks.erase(attacks.begin());
}

std::string getMysteryRefreshTime() {
    return TbAllianceMember.MysteryRefreshTime.empty() ? neverRefreshed : TbAllianceMember.MysteryRefreshTime;
}

void saveMysteryRefreshTime(std::string date) {
    TbAllianceMember.MysteryRefreshTime = std::move(date);
}

void updateMysteryData(Callback<RealmReply> then) {
    allianceActions::mysteryRealm.send({.AllianceId = TbAllianceMember.AllianceId}, [=](const RealmReply& reply) {
        // The reply is merged into the store, so held chapters that it lacks stay. Store and
        // member are both up to date before `then` runs.
        saveMysteryData(reply.MysteryList);
        takeMemberFields(reply);
        if (then) then(reply);
    });
}

bool updateItemMysteryData(int chapterId, Callback<ChapterReply> then) {
    if (!getMysteryCfg(chapterId)) {
        if (then) then({});
        return true;
    }
    allianceActions::mysteryChapter.send(chapterRequest(chapterId), [=](const ChapterReply& reply) {
        saveItemMysteryData(reply.Mystery);
        if (then) then(reply);
    });
    return false;
}

bool getChapterRewards(int chapterId, Callback<ChestReply> then) {
    if (checkChapterHasGetAwards(chapterId)) {
        show::message("奖励已领取。");
        return true;
    }
    allianceActions::mysteryChest.send(chapterRequest(chapterId), [=](const ChestReply& reply) {
        // The claim is noted once the reply is in, and before `then`, so a screen that redraws
        // there no longer finds this chest waiting.
        TbAllianceMember.MysteryReward.push_back(chapterId);
        if (then) then(reply);
    });
    return false;
}

}  // namespace allnMysteryMod
