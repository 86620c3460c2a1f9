#include "game/activities/model/activityRecords.h"

#include <algorithm>
#include <array>

namespace {

using Triples = std::vector<AwardTriple>;

std::vector<WelfareTier> readTiers(const Value& row, WelfareType type) {
    if (type == WelfareType::firstRecharge) {
        return {{.awards = record::read<Triples>(row["AwardList"]), .state = record::read<ClaimState>(row["Record"])}};
    }

    const auto awards = record::read<std::vector<Triples>>(row["AwardList"]);
    const auto records = record::read<std::vector<int>>(row["Record"]);
    const auto limits = record::read<std::vector<int>>(row["ExchangeLimit"]);
    std::vector<WelfareTier> tiers;
    for (const Value& config : record::read<std::vector<Value>>(row["ConfigData"])) {
        const auto place = std::ssize(tiers) + 1;
        WelfareTier tier{.awards = nth(awards, place)};
        if (type == WelfareType::exchange) {
            tier.costs = record::read<Triples>(config);
            tier.exchanged = nth(records, place);
            tier.exchangeLimit = nth(limits, place);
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
    record::detail::Reader plainFields{value};
    visitFields(row, plainFields);
    row.tiers = readTiers(value, row.Type);
}
