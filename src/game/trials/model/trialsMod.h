#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/trials/model/trialsRecords.h"
#include "game/trials/model/trialsTables.h"
#include "platform/geometry.h"
#include "platform/scene.h"

namespace scenes {
class Scene;
}

/// The campaign: progress, challenges, the running march and its reports. trialsRequests.h has what asks the server.
namespace trialsMod {

inline constexpr int chapterCount = 18;
inline constexpr int sectionsPerChapter = 14;
inline constexpr auto sceneName = "scene.trials.trialsScene";

struct Place {
    int chapter = 1;
    int section = 1;

    bool operator==(const Place&) const = default;
};

/// Nothing for a section that has never been won.
std::optional<int> getTrialsStar(int chapter, int section);
/// Stores only a rise.
void setTrialsSectionStar(int chapter, int section, int stars);
int getChapterAwardIndex(int chapter);
int getChapterAllStarNum(int chapter);
bool checkSectionUnlock(int chapter, int section);
bool checkSectionUnlockWithId(int sectionId);
/// The furthest section that has been won, and the one to show first.
std::optional<Place> getLastPassTrials();
Place getLastTrials();

bool checkChapterCanGetSatrAward(int chapter);
bool checkTialsHasAward();

Ref<const TrainChapterRow> getTrialsChapterCfg(int chapter);
Ref<const TrainSectionRow> getTrialsSectionCfg(int chapter, int section);
Ref<const TrainSectionRow> getTrialsSectionCfgById(int sectionId);
/// From the last section down.
std::vector<Ref<const TrainSectionRow>> getChapterAllSection(int chapter);
Point getSectionPos(int chapter, int section);
Point getChapterPlayerPos(int chapter);
/// The march's seconds.
int getSectionAtkTime(int chapter, int section);

/// The count at which challenges stop coming back.
int getMaxAtkNum();
/// Counts the challenges that have come back.
void checkTrialsAtk();
int getTrialsAtkNum(bool settleFirst = false);
void useTrialsAtkNum();
/// Adds challenges, beyond the cap if need be.
void addTrialsAtkNum(int number);
int getTodayBuyAtkNumCount();

/// Ignored while a march is held.
void addTrialsFight(TrialsFight march);
Row<TrialsFight> getTrialsFight();
void removeTrialsFight();
/// Announces the battle, and two seconds later applies its outcome and calls back.
void handleAfterTrialsFightArrive(std::function<void()> callback = {});

void saveLostInfo(const TroopMap& wounded, const TroopMap& casualties);
const std::vector<TrialsLoss>& getLostInfo();
bool getShowLostFlag();
void setShowLostFlag(bool isDue);
void cleanShowLostInfo();

/// Nothing until the list has been fetched.
const std::optional<std::vector<TrialsReport>>& getTrialsReportList();
void saveTrialsReportList(std::vector<TrialsReport> reports);
/// 1 while there are unread reports.
int getTrialsReportReadStatus();
void setTrialsReportUnread();
void setTrialsReportRead();
/// Whether it tells of the march that is still on its way.
bool checkReportInFight(const TrialsReport& report);
void setPlayBattleFlag(bool isReplaying);
bool checkIsPlayBattle();
/// Forgets the report list and the replay flag.
void cleanTrials();

struct SceneParams {
    std::optional<int> chapterId;
    std::optional<int> sectionId;
};
RECORD(SceneParams, chapterId, sectionId)

inline constexpr scenes::Door<SceneParams> scene{sceneName};

/// A second base for the trials overlay.
class ChapterView {
public:
    virtual ~ChapterView() = default;
    virtual void gotoChapter(std::optional<int> chapter) = 0;
};

/// Empty unless it is the overlay shown.
Shared<scenes::Scene> getTrialsScene();
void gotoTrialsScene(std::optional<int> chapter = {}, std::optional<int> section = {},
                     const std::function<void()>& before = {});

}  // namespace trialsMod
