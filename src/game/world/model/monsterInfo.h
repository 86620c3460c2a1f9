#pragma once

#include "game/rules/mapPoint.h"

/// What a kind of monster says.
struct WorldMonsterTalk {
    std::vector<std::string> Desc;     ///< On being met.
    std::vector<std::string> TapDesc;  ///< On being poked.
};
RECORD(WorldMonsterTalk, Desc, TapDesc)

namespace monsterInfo {

/// An unknown kind has no lines.
WorldMonsterTalk talkOf(int monsterType);
/// A dynamic monster's own name, or else that of the kind.
std::string nameOf(const MapPoint& monster);
/// The first few different goods among the drops, without their counts.
Awards shownDrops(const Awards& drops);

}  // namespace monsterInfo
