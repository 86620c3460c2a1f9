#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "game/rules/firstOf.h"

/// The server's top hundred lords by power and by kills, and alliances by power.
namespace rankLists {

enum class RankType {
    power = 1,
    kills = 2,
    alliance = 3,
};

/// The places asked for: the server's top hundred.
inline constexpr std::size_t listLength = 100;

/// A row of a list: its names are read only as far as a row shows them.
struct RankEntry {
    ShownName Name;
    std::optional<ShownName> ShortName;
    std::int64_t Fight = 0;  ///< The ranked value: power or kills.
    int MasterId = 1;
    std::optional<ShownName> AllianceName;
    int HomeLv = 0;
    int FlagId = 1;
    ShownName LeaderName;
    std::vector<int> Member;  ///< The member count and the limit.
};
RECORD(RankEntry, Name, ShortName, Fight, MasterId, AllianceName, HomeLv, FlagId, LeaderName, Member)

struct RankListReply : Reply {
    std::optional<int> Rank;  ///< The own place, or the own alliance's; 0 or absent when not placed.
    std::optional<std::int64_t> FightPower;
    std::vector<RankEntry> RankList;  ///< Every entry is drawn, however many the reply holds.
};
RECORD(RankListReply, Rank, FightPower, RankList)

/// Asks for places 1 to 100. `onRefusal` runs after the refusal has been shown.
void request(RankType type, std::function<void(const RankListReply&)> onSuccess, std::function<void()> onRefusal);

/// The own place as shown: "10000+" when absent or 0.
std::string placeText(std::optional<int> place);

/// The member count over the limit, "12/30".
std::string membersText(const std::vector<int>& member);

}  // namespace rankLists
