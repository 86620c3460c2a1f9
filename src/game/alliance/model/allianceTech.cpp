/*
 * Works out what the alliance's tech screen shows and sends donations. The list reply is joined
 * with the design rows, and the alliance's own level is read from that reply as the level of one
 * of its techs. That level decides which techs are open and what holds an upgrade back. A
 * donation's reply updates the role's balances before awards are handed out and the caller is
 * told.
 */
#include "game/alliance/model/allianceTech.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/rules/rounding.h"
#include "game/shop/model/goodsAwards.h"

namespace allianceTech {
namespace {

using runtime::data::Role;

constexpr int allianceLevelTech = 1;
constexpr int helpTech = 3;
constexpr int ingots = 6;

std::string number(double value) {
    // Whole values lose their decimals: 5.0 gives "5" and 2.5 gives "2.5". The value has to fit 64
    // bits for the cast.
    return value == static_cast<std::int64_t>(value) ? std::to_string(static_cast<std::int64_t>(value))
                                                     : fmt::format("{}", value);
}

}  // namespace

std::vector<Entry> entries(const TechListReply& reply) {
    const int level = allianceLevel(reply);
    std::vector<const AllianceTechRow*> rows;
    // Entries keep these pointers, so the rows that getAllianceTech hands out must outlive the
    // list.
    for (const auto& row : allianceMod::getAllianceTech()) rows.push_back(&row);
    // Stable, so techs with an equal ShowOrder keep the table's order.
    std::ranges::stable_sort(rows, {}, &AllianceTechRow::ShowOrder);
    std::vector<Entry> list;
    for (const auto* row : rows) {
        Entry entry{.row = row};
        const auto found = std::ranges::find(reply.AllianceTech, row->Id, &AllianceTechState::TechId);
        const auto first = allianceMod::getTcAllianceTechLevel(row->Id);
        entry.opensAt = first ? first->UnlockCond.Level : 0;
        if (found != reply.AllianceTech.end()) {
            entry.state = State::listed;
            entry.progress = *found;
        } else {
            // A tech missing from the reply is judged by level: one that opens at 3 is locked at
            // alliance level 2 and open at 3. A listed tech is not tested again.
            entry.state = entry.opensAt <= level ? State::open : State::locked;
            entry.progress = {.TechId = row->Id};
        }
        list.push_back(entry);
    }
    return list;
}

int allianceLevel(const TechListReply& reply) {
    const auto found = std::ranges::find(reply.AllianceTech, allianceLevelTech, &AllianceTechState::TechId);
    // Without an entry for the level tech the alliance counts as level 1.
    return found == reply.AllianceTech.end() ? 1 : found->TechLv;
}

std::optional<int> heldBackBy(int techId, int level, int allianceLevel) {
    // The level tech is the alliance's level itself, so that level cannot hold it back.
    if (techId == allianceLevelTech) return {};
    const auto next = allianceMod::getTcAllianceTechLevel(techId, logicMod::plusOne(level));
    // No next row means that there is no further level to hold back. If the next row asks for 5,
    // an alliance at 4 gets 5 back and one at 5 gets nothing.
    if (!next || next->UnlockCond.Level <= allianceLevel) return {};
    return next->UnlockCond.Level;
}

std::string effectText(const AllianceTechRow& tech, int currentLevel, int shownLevel) {
    const auto current = allianceMod::getTcAllianceTechLevel(tech.Id, currentLevel);
    const auto shown = allianceMod::getTcAllianceTechLevel(tech.Id, shownLevel);
    // The unit follows the current level's row, even when another level's value is shown. BuffType
    // 1 takes the tech's own unit, anything else a percent sign.
    const bool isFlat = current && current->BuffType == 1;
    const std::string sign = tech.Id == allianceLevelTech || tech.Id == helpTech ? "" : "+";
    return sign + (shown ? number(shown->BuffValue) : std::string()) + (isFlat ? tech.Unit : "%");
}

int donateLimit() {
    return getSettingMod::getEnvCfg("AllianceTechDonateLimit", 5);
}

std::pair<std::int64_t, std::int64_t> donatedToday(const TechListReply& reply) {
    constexpr std::int64_t donatedKinds = 4;
    const std::int64_t done =
        std::accumulate(reply.RoleDonateTime.begin(), reply.RoleDonateTime.end(), std::int64_t{0});
    // The limit holds for each kind, so a limit of 5 makes 20 in all; counts of 5, 2, 0 and 1 give
    // {8, 20}.
    return {done, donatedKinds * donateLimit()};
}

std::string resourceName(int type) {
    switch (type) {
        case 2:
            return "铁矿";
        case 3:
            return "木材";
        case 4:
            return "粮食";
        case 5:
            return "秘银";
        default:
            return {};
    }
}

std::int64_t resourceCost(int type, int done) {
    // The number of donations already made picks the row, so the cost can change with each one.
    const auto& row = allianceMod::getAllianceDonate(done);
    switch (type) {
        case 2:
            return row.Iron;
        case 3:
            return row.Wood;
        case 4:
            return row.Food;
        case 5:
            return row.Silver;
        default:
            return 0;
    }
}

Price resourcePrice(int type, int done) {
    return Price::resource(type, resourceCost(type, done));
}

// Types 2 to 5 read the same role fields that donate refills from amounts[1] to amounts[4].
std::int64_t held(int type) {
    switch (type) {
        case 2:
            return Role.Iron;
        case 3:
            return Role.Wood;
        case 4:
            return Role.Stone;
        case 5:
            return Role.Food;
        case ingots:
            return Role.GameGold;
        default:
            return 0;
    }
}

void askList(std::function<void(const TechListReply&)> then) {
    allianceActions::techList.send({}, std::move(then));
}

void donate(int techId, int resourceType, bool withIngots, std::function<void(const DonateReply&)> then) {
    // The request counts kinds one lower than the types used here, so types 2 to 5 go out as 1 to
    // 4, with ingots or without.
    allianceActions::donate.send({.TechId = techId, .DonateType = resourceType - 1, .IsGoldDonate = withIngots ? 1 : 0},
                                 [then = std::move(then)](const DonateReply& reply) {
                                     // The amounts are taken by position, so a list shorter than
                                     // five is passed over whole rather than stored in part.
                                     if (reply.Resource && reply.Resource->size() >= 5) {
                                         const auto& amounts = *reply.Resource;
                                         Role.Gold = amounts[0];
                                         Role.Iron = amounts[1];
                                         Role.Wood = amounts[2];
                                         Role.Stone = amounts[3];
                                         Role.Food = amounts[4];
                                     }
                                     // These are balances, not differences, so they replace the
                                     // old values; an absent one leaves the stored ingots alone.
                                     if (reply.GameGold) Role.GameGold = *reply.GameGold;
                                     if (reply.AwardList) goodsMod::awardAllGoods(*reply.AwardList);
                                     if (then) then(reply);
                                 });
}

}  // namespace allianceTech
