#pragma once

namespace enums {

/// First and last building position of the resource plots.
namespace resPosition {
inline constexpr int START = 201;
inline constexpr int END = 235;
}  // namespace resPosition

/// Keys of the timed statuses.
namespace statusCacheType {
inline constexpr const char* IMPROVE_BUILD = "ImproveBuild";
inline constexpr const char* NEARBY_MOVE = "NearbyMove";
}  // namespace statusCacheType

/// Kinds of active skill (`TalentType`).
enum class activeSkillType { ALLIANCE_SKILL = 1, PERSONAL_SKILL = 2, TEMP_SKILL = 3 };

/// The research trees (`MainType`).
enum class techMainType { BATTLE = 1, RESOURCE = 2, DEVELOPMENT = 3 };

}  // namespace enums
