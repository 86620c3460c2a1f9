#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/rules/formation.h"
#include "game/rules/goodsRecords.h"

/// Travels as one map: the stars under each section's number, beside `GetAward`.
struct ChapterProgress {
    std::map<int, int> stars;  ///< Of every section that has been won, also without a star.
    int GetAward = 0;          ///< The star awards claimed; the star box looks up the next one's threshold.
};
/// Holds `GetAward` to 0 and above.
void fromValue(const Value& value, ChapterProgress& progress);

/// The march to a section, whose battle the server has decided already.
struct TrialsFight {
    std::string TargetName;
    int ChapterId = 0;
    int SectionId = 0;
    std::int64_t StartTime = 0;  ///< Seconds of the server clock.
    std::int64_t EndTime = 0;
    double StartX = 0;
    double StartY = 0;
    double EndX = 0;
    double EndY = 0;
    TroopMap HurtStat;
    std::optional<Awards> AwardList;
    int Star = 0;
    std::string Winner;  ///< "B" is the player.
    std::string BattleId;
};

struct TrialsReport {
    std::string Winner;
    std::string LevelName;
    std::string BattleTime;
    int Star = 0;
    std::int64_t ADeadNum = 0;
    std::int64_t DDeadNum = 0;
    Awards Award;
    std::string BattleHistoryId;
};
RECORD(TrialsReport, Winner, LevelName, BattleTime, Star, ADeadNum, DDeadNum, Award, BattleHistoryId)

struct TrialsLoss {
    int Type = 0;
    std::int64_t DeadNum = 0;
    std::int64_t HurtNum = 0;

    bool operator==(const TrialsLoss&) const = default;
};

namespace runtime::data {
extern std::map<int, ChapterProgress> TbTrainStatus;  ///< By chapter.
}

namespace events {

struct TrialsBattle {
    int chapterId = 0;
    int sectionId = 0;
    std::string setType;
};

struct TrialsChapterAward {
    int chapterId = 0;
};

struct TrialsFightResult {
    int chapterId = 0;
    int sectionId = 0;
    std::optional<int> starNum;  ///< It and the next section are absent while the section has never been won.
    std::optional<int> nextSection;
    std::optional<int> nextChapter;
    std::string winner;
    std::optional<int> lockNext;  ///< The chapter that this fight has opened.
    std::optional<Awards> awardList;
};

}  // namespace events
