/*
 * Defines the two achievement tables, each constructed with its own name.
 */
#include "game/tasks/model/achievementTables.h"

namespace getSetting {
DesignTable<AchievementRow> TcAchievement{"TcAchievement"};
DesignTable<AchievementTypeRow> TcAchievementType{"TcAchievementType"};
}  // namespace getSetting
