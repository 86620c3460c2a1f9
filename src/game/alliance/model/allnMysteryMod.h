#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/net/netProtocol.h"
#include "game/alliance/model/actions.h"
#include "game/alliance/model/allianceTables.h"
#include "game/rules/formation.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/prices.h"

/// The mystery realm, whose guardians the members of an alliance wear down together. The chapters are held only while
/// its overlay is open.
namespace allnMysteryMod {

using netProtocol::Callback;

inline constexpr int sectionCount = 6;

/// By section, each in the order of arrival.
using Store = std::array<Rows<MysteryChapter>, sectionCount>;

void initMysteryData();
void cleanMysteryData();
const Store& getMysteryData();

/// A chapter that is held is replaced in its place; one without a design row is dropped.
void saveItemMysteryData(const MysteryChapter& chapter);
void saveMysteryData(const std::vector<MysteryChapter>& chapters);

/// Empty while the chapter is locked.
Row<MysteryChapter> getMysteryChapterInfo(int chapterId);
/// Always six slots.
Formation getChapterFormation(int chapterId);
Ref<const MysteryChapterRow> getMysteryCfg(int chapterId);
bool checkChapterHasGetAwards(int chapterId);
/// The contribution that a cleared chapter's chest asks before it opens.
Price chestCondition(const MysteryChapterRow& chapter);

/// Locked chapters too.
std::vector<Ref<const MysteryChapterRow>> getSectionChapter(int section);
int getSectionUnlockNum(int section);
int getSectionPassNum(int section);

enum class Chest { none, normal, boss };
/// The best chest that waits in the section.
Chest getSectionUnclaimedType(int section);

int getDailyAtkTotalNum();
/// The attacks available.
int getMysteryAtkNum();
/// Gives back the oldest attack.
void addMysterAtkNum();
/// From when the next attack recovers.
std::string getMysteryRefreshTime();
void saveMysteryRefreshTime(std::string date);

void updateMysteryData(Callback<RealmReply> then);
/// True when there is no such chapter: nothing is sent, and `then` gets an empty reply at once.
bool updateItemMysteryData(int chapterId, Callback<ChapterReply> then);
/// True when the chest was claimed before, which the player is told. The caller credits and shows the awards.
bool getChapterRewards(int chapterId, Callback<ChestReply> then);

}  // namespace allnMysteryMod
