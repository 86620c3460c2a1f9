/*
 * Defines the trials' chapter and section tables under their table names.
 */
#include "game/trials/model/trialsTables.h"

namespace getSetting {
DesignTable<TrainChapterRow> TcTrainChapter{"TcTrainChapter"};
DesignTable<TrainSectionRow> TcTrainSection{"TcTrainSection"};
}  // namespace getSetting
