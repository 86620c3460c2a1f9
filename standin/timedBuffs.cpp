/*
 * Records timed bonuses in `TbRoleBuff`: war protection as one end time, other kinds as JSON text
 * that maps each bonus size to its end.
 */
#include "standin/timedBuffs.h"

#include <algorithm>
#include <cctype>

#include "base/json.h"
#include "standin/actions.h"

namespace standin {

Value startTimedBuff(Game& game, const Value& item, int number) {
    const std::string kind = item["BuffType"].asText();
    const Seconds span = item["BuffSecond"].asInt();
    Value& buffs = game.data["TbRoleBuff"];
    if (kind == "homeprotect") {
        buffs["WarProtectEndTime"] = game.timeIn(span);
        return pick(buffs, {"WarProtectEndTime"});
    }

    // "damage" gives the field "DamageImprove"; an empty kind throws at `at(0)`.
    const std::string field = static_cast<char>(std::toupper(kind.at(0))) + kind.substr(1) + "Improve";
    const std::string bonus = item["BuffValue"].asText();
    Value endTimes{{bonus, game.timeIn(span)}};
    if (kind != "damage" && kind != "protect") {
        endTimes = decoded(buffs.get(field));
        // An ended bonus counts as 0 seconds left: 100 left plus two items of 3600 end in 7300.
        endTimes[bonus] = game.timeIn(std::max<Seconds>(game.secondsUntil(endTimes.get(bonus)), 0) + span * number);
    }
    buffs[field] = json::encode(endTimes);
    return pick(buffs, {field});
}

}  // namespace standin
