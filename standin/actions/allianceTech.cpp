// The alliance's technologies and the members' daily donations to them.
#include <algorithm>

#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int allianceLevelTech = 1;
// Types handed to `grant` for a donation's two awards.
constexpr int contributionType = 106;
constexpr int silverNotesType = 105;
// Length of the daily donation list and also the highest resource type accepted.
constexpr int kinds = 5;

void requireMembership(Game& game) {
    require(!game.data.get("TbAllianceMember")["AllianceId"].asText().empty(), "你还没有加入联盟");
}

/// The alliance's progress, technology 1 being its level.
Value& technologies(Game& game) {
    Value& state = game.hidden["AllianceTech"];
    // The alliance's level is copied in only when the state is first made; from then on donations
    // raise the levels kept here.
    setDefault(state,
               Value::list(
                   {{{"TechId", allianceLevelTech}, {"TechLv", game.data.get("TbAlliance")["Level"]}, {"TechExp", 900}},
                    {{"TechId", 2}, {"TechLv", 1}, {"TechExp", 0}},
                    {{"TechId", 3}, {"TechLv", 3}, {"TechExp", 20}},
                    {{"TechId", 4}, {"TechLv", 2}, {"TechExp", 5}}}));
    return state;
}

/// The player's donations of the day, by resource type from 1.
Value& donatedToday(Game& game) {
    Value& today = game.hidden["AllianceDonatedToday"];
    // Anything but a list of five is replaced by zeros, so action 11612 can index it by type
    // without a further check.
    if (!today.isList() || today.items().size() != kinds) today = Value::list({0, 0, 0, 0, 0});
    return today;
}

// Names the column of the donation table that holds the price, which is not always the role's
// field: type 4 is priced under `Food` but paid from `Stone`, and type 5 is priced under `Silver`
// but paid from `Food`.
const char* costColumn(int type) {
    switch (type) {
        case 2:
            return "Iron";
        case 3:
            return "Wood";
        case 4:
            return "Food";
        case 5:
            return "Silver";
        default:
            return "";
    }
}

/// The five resources as the reply lists them: crystal, iron, wood, food, mithril.
Value resourceList(Game& game) {
    Value list = Value::list();
    // The order carries the meaning. The role keeps food in `Stone` and mithril in `Food`, so
    // sorting or renaming by field would mislabel the amounts.
    for (const char* field : {"Gold", "Iron", "Wood", "Stone", "Food"}) list.push(game.role(field));
    return list;
}

}  // namespace

ON_NEW_DAY {
    game.hidden["AllianceDonatedToday"] = Value::list({0, 0, 0, 0, 0});
    game.hidden["AllianceContributedToday"] = 0;
}

ACTION(11611) {
    requireMembership(game);
    reply["AllianceTech"] = technologies(game);
    reply["RoleDonateTime"] = donatedToday(game);
}

ACTION(11612) {
    requireMembership(game);
    const int techId = request["TechId"].asInt();
    // The request counts resources from 0, the code from 1: a `DonateType` of 1 becomes type 2,
    // iron. Crystal, sent as 0, becomes 1 and is refused below.
    const int type = request["DonateType"].asInt() + 1;
    require(type >= 2 && type <= kinds, "不能捐献该资源");
    // A reference into the stored list, so raising it at the end updates the day's count for this
    // resource alone.
    Value& done = donatedToday(game).editItems()[static_cast<std::size_t>(type - 1)];
    require(done.asInt() < env("AllianceTechDonateLimit").asInt(), "已达本日捐献上限");
    // The row is chosen by the donations already made today, so the first of the day uses
    // `DonateTime` 0, and prices and gains can differ with each one.
    const Value& row = tableRow("TcAllianceDonate", {{"DonateTime", done.asInt()}});
    const bool withIngots = request["IsGoldDonate"].asInt() == 1;
    if (withIngots) {
        chargeIngots(game, row["GameGold"].asInt());
        reply["GameGold"] = game.role("GameGold");
    } else {
        chargeResources(game, {{std::string(type == 4   ? "Stone"
                                            : type == 5 ? "Food"
                                            : type == 2 ? "Iron"
                                                        : "Wood"),
                                row[costColumn(type)]}});
    }
    // Paying with ingots multiplies experience, contribution and notes alike; paying with
    // resources gives them once.
    const int ratio = withIngots ? row["GameGoldDonateRatio"].asInt() : 1;
    // A technology not yet in the list starts at level 0.
    Value& tech = ensureRow(technologies(game), {{"TechId", techId}});
    setDefault(tech["TechLv"], 0);
    add(tech["TechExp"], row["TechExp"].asInt() * ratio);
    // One donation can raise several levels. With 250 experience and next levels costing 100 and
    // 120, it climbs two and keeps 30. At the top level no next row exists, so the loop ends and
    // the experience stays.
    for (;;) {
        const Value& next =
            tableRow("TcAllianceTechLevel", {{"TechId", techId}, {"Level", above(tech["TechLv"].asInt())}});
        if (next.isAbsent() || tech["TechExp"].asInt() < next["UpgradeExp"].asInt()) break;
        add(tech["TechExp"], -next["UpgradeExp"].asInt());
        add(tech["TechLv"], 1);
    }
    // Raised only after the price row has been picked by the old count.
    add(done, 1);
    Value awards = Value::list();
    const int contribution = row["PersonalDonate"].asInt() * ratio;
    awards.push(grant(game, contributionType, 0, contribution));
    awards.push(grant(game, silverNotesType, 0, row["PersonalBill"].asInt() * ratio));
    add(game.hidden["AllianceContributedToday"], contribution);
    // Read after the charge, so the reply shows what is left.
    reply["Resource"] = resourceList(game);
    reply["RoleDonateTime"] = donatedToday(game);
    reply["TechLv"] = tech["TechLv"];
    reply["TechExp"] = tech["TechExp"];
    reply["AwardList"] = awards;
}
