// Progress, the chapters' design, and the way into the overlay.
#include "game/trials/model/trialsMod.h"

#include <algorithm>

#include "core/tables/clientSetting.h"
#include "game/rules/distance.h"
#include "game/rules/rounding.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace trialsMod {
namespace {

using getSetting::TcTrainChapter;
using getSetting::TcTrainSection;
using runtime::data::TbTrainStatus;

constexpr double pixelsPerSecond = 50;
constexpr Millis slideTime = 300ms;

// Looks up without inserting, unlike the map's own brackets, so that asking about an unplayed
// chapter leaves the progress untouched. A missing number yields a shared default entry. The
// result may refer into the map, so never pass a temporary one.
template <class Entry>
const Entry& entryOf(const std::map<int, Entry>& entries, int number) {
    static const Entry none{};
    const auto found = entries.find(number);
    return found == entries.end() ? none : found->second;
}

}  // namespace

std::optional<int> getTrialsStar(int chapter, int section) {
    const auto& stars = entryOf(TbTrainStatus, chapter).stars;
    if (!stars.contains(section)) return {};
    return stars.at(section);
}

// Creates the chapter's entry if need be. A first win with 0 stars is stored as 0, which marks the
// section as won; a later 2 does not replace a 3.
void setTrialsSectionStar(int chapter, int section, int stars) {
    TbTrainStatus[chapter].stars[section] = std::max(stars, getTrialsStar(chapter, section).value_or(stars));
}

int getChapterAwardIndex(int chapter) {
    return entryOf(TbTrainStatus, chapter).GetAward;
}

int getChapterAllStarNum(int chapter) {
    std::int64_t total = 0;
    for (int section = 1; section <= sectionsPerChapter; ++section) {
        // Unwon sections count as 0, and a negative star cannot lower the total.
        total += std::max(0, getTrialsStar(chapter, section).value_or(0));
    }
    return logicMod::toInt(total);
}

// The section before must have been won, even without a star. For the first section of chapter 3
// that is section 14 of chapter 2; the very first section is always open.
bool checkSectionUnlock(int chapter, int section) {
    if (section != 1) return getTrialsStar(chapter, section - 1).has_value();
    return chapter == 1 || getTrialsStar(chapter - 1, sectionsPerChapter).has_value();
}

bool checkSectionUnlockWithId(int sectionId) {
    const auto row = getTrialsSectionCfgById(sectionId);
    return row && checkSectionUnlock(row->ChapterId, row->SectionId);
}

// Searches from the last place backwards, so the first hit is the furthest win, even if sections
// before it have none.
std::optional<Place> getLastPassTrials() {
    for (int chapter = chapterCount; chapter >= 1; --chapter) {
        for (int section = sectionsPerChapter; section >= 1; --section) {
            if (getTrialsStar(chapter, section)) return Place{chapter, section};
        }
    }
    return {};
}

// No win gives chapter 1, section 1. A furthest win at 2-5 gives 2-6, one at 2-14 gives 3-1, and
// one at 18-14 stays there, as nothing follows.
Place getLastTrials() {
    const auto passed = getLastPassTrials();
    if (!passed) return {};
    if (passed->section < sectionsPerChapter) return {passed->chapter, passed->section + 1};
    return passed->chapter < chapterCount ? Place{passed->chapter + 1, 1} : *passed;
}

// The number of awards claimed doubles as the index of the next threshold: after one claim,
// StarCondition[1] is compared. Once it reaches the size of the list, nothing is left to claim.
bool checkChapterCanGetSatrAward(int chapter) {
    const auto row = getTrialsChapterCfg(chapter);
    const int claimed = getChapterAwardIndex(chapter);
    if (!row || claimed < 0 || claimed >= std::ssize(row->StarCondition)) return false;
    return getChapterAllStarNum(chapter) >= row->StarCondition[claimed];
}

bool checkTialsHasAward() {
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        if (checkChapterCanGetSatrAward(chapter)) return true;
    }
    return false;
}

Ref<const TrainChapterRow> getTrialsChapterCfg(int chapter) {
    return TcTrainChapter.find(&TrainChapterRow::Id, chapter);
}

Ref<const TrainSectionRow> getTrialsSectionCfg(int chapter, int section) {
    return TcTrainSection.findIf([=](const auto& row) { return row.ChapterId == chapter && row.SectionId == section; });
}

Ref<const TrainSectionRow> getTrialsSectionCfgById(int sectionId) {
    return TcTrainSection.find(&TrainSectionRow::Id, sectionId);
}

std::vector<Ref<const TrainSectionRow>> getChapterAllSection(int chapter) {
    auto sections = TcTrainSection.findAll(&TrainSectionRow::ChapterId, chapter);
    std::ranges::sort(sections, std::greater{}, [](const auto& row) { return row->SectionId; });
    return sections;
}

// A chapter or section without a position gives a default Point instead of failing.
Point getSectionPos(int chapter, int section) {
    return entryOf(entryOf(clientSetting->trialsPosition, chapter).sectionPos, section);
}

Point getChapterPlayerPos(int chapter) {
    return entryOf(clientSetting->trialsPosition, chapter).selfPos;
}

// Straight distance at 50 pixels a second, rounded up: 120 pixels take 2.4 seconds and count as 3.
// marchTo adds this to the start time.
int getSectionAtkTime(int chapter, int section) {
    const Point from = getChapterPlayerPos(chapter);
    const Point to = getSectionPos(chapter, section);
    return logicMod::toInt(
        logicMod::roundUp(logicMod::euclideanDistance(from.x, from.y, to.x, to.y) / pixelsPerSecond));
}

Shared<scenes::Scene> getTrialsScene() {
    return scenes::overlayName() == sceneName ? scenes::overlay() : nullptr;
}

// Runs before first in either case. If the trials overlay is already shown, it only turns to the
// chapter, and the section is not used.
void gotoTrialsScene(std::optional<int> chapter, std::optional<int> section, const std::function<void()>& before) {
    if (before) before();
    if (const auto view = getTrialsScene().as<ChapterView>()) return view->gotoChapter(chapter);

    const auto show = [=] { scene.show({chapter, section}); };
    if (!scenes::overlay()) return show();
    scenes::hideOverlay(scenes::Effect::slideDown, slideTime);
    // Waits as long as the old overlay takes to slide out. The lambda holds copies of chapter and
    // section, since this call has returned by then.
    timer::after(noOwner, slideTime, show);
}

}  // namespace trialsMod
