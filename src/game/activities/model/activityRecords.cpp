/*
 * Turns the server's welfare reply into typed rows. Each row's plain fields are read first, then
 * its parallel lists are zipped into one vector of tiers whose form follows the row's type. The
 * reply then walks the finished tiers to learn which business items they name, and reads only the
 * matching descriptions. So the rows must be complete before the descriptions are looked at.
 */
#include "game/activities/model/activityRecords.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

using Triples = std::vector<AwardTriple>;

Triples triples(const Value& list) {
    return record::read<Triples>(list);
}

/// A first recharge whose number is missing is in none of the three states, and shows neither button nor stamp.
constexpr int unknownRecord = -1;

std::vector<WelfareTier> readTiers(const Value& row, WelfareType type) {
    if (type == WelfareType::firstRecharge) {
        // A missing number becomes -1, which equals no ClaimState enumerator, so comparisons with
        // the three states all fail.
        const auto record = record::read<std::optional<int>>(row["Record"]).value_or(unknownRecord);
        return {{.awards = triples(row["AwardList"]), .state = static_cast<ClaimState>(record)}};
    }

    const auto awards = record::read<std::vector<Triples>>(row["AwardList"]);
    const auto records = record::read<std::vector<int>>(row["Record"]);
    const auto limits = record::read<std::vector<int>>(row["ExchangeLimit"]);
    std::vector<WelfareTier> tiers;
    for (const Value& config : record::read<std::vector<Value>>(row["ConfigData"])) {
        // Places count from 1: with no tier stored yet the first config gets place 1, and the same
        // place picks its awards, record and limit.
        const auto place = std::ssize(tiers) + 1;
        WelfareTier tier{.awards = nth(awards, place)};
        if (type == WelfareType::exchange) {
            tier.costs = triples(config);
            // Counts of exchanges are never below 0, so that what is left of a limit is a difference that fits.
            tier.exchanged = std::max(0, nth(records, place));
            tier.exchangeLimit = std::max(0, nth(limits, place));
        } else {
            tier.target = config.at(0).asInt64();
            tier.showFrom = config.at(1).asInt64();
            tier.state = static_cast<ClaimState>(nth(records, place));
        }
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

}  // namespace

void fromValue(const Value& value, WelfareRow& row) {
    // The plain fields must be read before the tiers, because readTiers chooses its form by
    // row.Type.
    record::detail::Reader plainFields{value};
    visitFields(row, plainFields);
    row.tiers = readTiers(value, row.Type);
}

void fromValue(const Value& value, WelfareReply& reply) {
    record::merge(reply.WelfareData, value["WelfareData"]);
    record::merge(reply.ActivityCall, value["ActivityCall"]);
    std::set<int> named;
    for (const auto& row : reply.WelfareData) {
        for (const auto& tier : row->tiers) {
            for (const auto* goods : {&tier.awards, &tier.costs}) {
                for (const auto& triple : *goods) {
                    if (triple.Type == enums::goodsType::BUSINESS_ITEM) named.insert(triple.Id);
                }
            }
        }
    }
    for (const Value* entry : record::detail::itemsOf(value["Business"])) {
        if (named.empty()) break;
        // Erasing the id as it is found makes the first description win: a second entry with the
        // same ItemId is skipped, and the loop stops once every named item has been met.
        if (named.erase((*entry)["ItemId"].asInt()) > 0) reply.Business.push_back(record::read<BusinessRow>(*entry));
    }
}
