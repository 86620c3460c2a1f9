#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace runtime::data {
/// The timed buffs from items, by kind and as the server sends them: the JSON text of a map from bonus to end time,
/// and for the war protection a plain date text.
extern std::map<std::string, std::string> TbRoleBuff;
}  // namespace runtime::data

namespace rtUtils::roleBuff {

inline constexpr const char* warProtect = "WarProtectEndTime";

/// Every kind but the war protection. The first five raise the output of the five resources.
inline constexpr std::array kinds{"GoldImprove",   "IronImprove",      "WoodImprove",    "StoneImprove",
                                  "FoodImprove",   "DamageImprove",    "ProtectImprove", "PrecisionImprove",
                                  "DodgeImprove",  "StrikeImprove",    "ArmorImprove",   "DestoryImprove",
                                  "DefendImprove", "MoveSpeedImprove", "CollectImprove"};

/// End times by bonus, which is a percentage written as text.
using EndTimes = std::map<std::string, std::string>;

void setBuffInfo(const std::string& kind, std::string text);
/// The stored text; empty when there is none.
std::string getBuffIofo(const std::string& kind);
EndTimes parseBuffString(const std::string& text);

/// The latest of the date texts; empty for none.
std::string getLatestTime(const std::vector<std::string>& times);

/// Until when a kind, or the war protection, lasts; empty and 0 when it never ran.
std::string getBuffLatestTime(const std::string& kind);
std::int64_t getBuffLatestSeconds(const std::string& kind);

/// The largest of the kind's bonuses that still run, in percent.
double getBuffAddValues(const std::string& kind);

}  // namespace rtUtils::roleBuff
