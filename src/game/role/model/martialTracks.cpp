/*
 * Gives the three martial paths one interface: a track picks its role fields, level table and
 * experience buff, and the same code then works out standing and experience for each. Training
 * changes the role through its reply and calls the caller back once the new figures are in place.
 * Level tables are read at the level plus one, so level 0 is found at 1.
 */
#include "game/role/model/martialTracks.h"

#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/role/model/actions.h"
#include "game/role/model/buffMod.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/itemUse.h"
#include "game/shop/model/roleRtUtils.h"

namespace martialTracks {
namespace {

using roleActions::TrainReply;

using runtime::data::Role;

constexpr int shownTiers = 10;

struct TrackData {
    const char* name;
    int RoleRecord::*level;
    std::int64_t RoleRecord::*exp;
    const DesignTable<PathLevelRow>* table;
    // Stays 0 for the third track, which names no experience buff.
    int expBuff = 0;
};

// The enum value is the index, so the entries must keep the order of `Track`.
const TrackData& dataOf(Track track) {
    static const std::array<TrackData, 3> tracks{{
        {"武道", &RoleRecord::WudaoLevel, &RoleRecord::WudaoExp, &getSetting::TcWudaoUpgrade, buffType::wudaoExp},
        {"霸道", &RoleRecord::BadaoLevel, &RoleRecord::BadaoExp, &getSetting::TcBadaoUpgrade, buffType::badaoExp},
        {"天道", &RoleRecord::TianDaoLevel, &RoleRecord::TianDaoExp, &getSetting::TcTianDaoUpgrade},
    }};
    return tracks.at(static_cast<std::size_t>(track));
}

// Beyond the table's end the last row still serves, and an empty table gives a row of defaults.
PathLevelRow presentOrLastRow(const TrackData& track) {
    // Widened before the addition, so that a level at the top of its type cannot overflow.
    if (const auto row = track.table->at(std::int64_t{Role.*track.level} + 1)) return *row;
    const auto last = track.table->last();
    return last ? *last : PathLevelRow{};
}

}  // namespace

std::string nameOf(Track track) {
    return dataOf(track).name;
}

// `leadership` falls back to the last row, while `row` and `next` stay empty beyond the table,
// which lets a caller recognise its end.
Standing standingOf(Track track) {
    const TrackData& data = dataOf(track);
    const int level = Role.*data.level;
    return {.level = level,
            .exp = Role.*data.exp,
            .leadership = presentOrLastRow(data).Leadership,
            .row = data.table->at(std::int64_t{level} + 1),
            .next = data.table->at(std::int64_t{level} + 2),
            .isCapped = level >= Role.RoleLevel};
}

// Uses the same fallback row, so a finished track still lists its experience. The bonus is rounded
// down for each line: 30 at 15 % is 4.5 and gives 4.
std::vector<TierExp> expTable(Track track) {
    const PathLevelRow row = presentOrLastRow(dataOf(track));
    const double percent = buffMod::getBuffAddition(dataOf(track).expBuff).percent;
    std::vector<TierExp> lines;
    for (int tier = 1; tier <= shownTiers; ++tier) {
        lines.push_back({.tier = logicMod::getAbilityLevelDisciple(tier).empty() ? 1 : tier,
                         .exp = row.expOfTier(tier),
                         .bonus = logicMod::roundDown(row.expOfTier(tier) * percent / 100)});
    }
    return lines;
}

Price trainingPrice() {
    return Price::ingots(getSettingMod::getEnvCfg<std::int64_t>("AddTianDaoNeedGold"));
}

bool isTrainingDone() {
    return Role.TodayAddTianDaoTimes >= getSettingMod::getEnvCfg<int>("GoldAddTianDaoTimes");
}

// `done` is called without a check, so it must hold a function.
void train(std::function<void()> done) {
    roleActions::train.send({}, [done](const TrainReply& reply) {
        if (reply.AddType) {
            // The gain is booked through the item code as a value item, with the type and number
            // from the reply.
            goodsMod::useItem({.UpdateFields = {{"AddType", *reply.AddType}, {"AddNum", reply.AddNum}}},
                              enums::goodsType::VALUE_ITEM, 0);
        }
        rtUtils::role::updateRoleGameGold(reply.RemainGameGold);
        // A reply without a count keeps the present one.
        Role.TodayAddTianDaoTimes = reply.TodayAddTimes.value_or(Role.TodayAddTianDaoTimes);
        done();
    });
}

// With 7 needed, 20 held books give 7 and 3 give 3. If no need is known, the held number serves,
// and holding none still gives 1.
std::int64_t usefulBooks(int itemId, std::int64_t held) {
    const std::int64_t needed = rtUtils::role::getTianDaoUpgradeNeedNum(itemId).value_or(held);
    return std::max<std::int64_t>(std::min(needed, held), 1);
}

}  // namespace martialTracks
