// The alliance's shop and storehouse: managers put units of the storehouse on racks, members buy them with notes.
#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int specialItem = 3;
constexpr int speedItem = 9;
// Code sent along with the refusal when the rack asked for is no longer there, both to a buyer and
// to a manager taking goods down.
constexpr int soldMeanwhile = 1;

void requireMembership(Game& game) {
    require(!game.data.get("TbAllianceMember")["AllianceId"].asText().empty(), "你还没有加入联盟");
}

// A lower `AuthLv` means more rights: 2 may manage the racks, 3 may not.
bool isManager(Game& game) {
    return game.data.get("TbAllianceMember")["AuthLv"].asInt() <= 2;
}

// Returns the stored shop by reference, filled with starting goods on first use. The storehouse
// keeps one row per item with a `Count`, while each rack holds a single unit under its own
// `RackId`.
Value& shop(Game& game) {
    Value& state = game.hidden["AllianceShop"];
    setDefault(state, {{"Storehouse", Value::list({{{"ItemType", speedItem}, {"ItemId", 1}, {"Count", 6}},
                                                   {{"ItemType", speedItem}, {"ItemId", 3}, {"Count", 2}},
                                                   {{"ItemType", specialItem}, {"ItemId", 5}, {"Count", 1}}})},
                       {"Racks", Value::list({{{"RackId", "rack-1"}, {"ItemType", speedItem}, {"ItemId", 2}},
                                              {{"RackId", "rack-2"}, {"ItemType", speedItem}, {"ItemId", 4}}})},
                       {"ExtendRackCount", 0}});
    return state;
}

// Types other than `speedItem` are looked up among the special items.
const Value& itemRow(int type, int id) {
    return tableRow(type == speedItem ? "TcItemAccelerate" : "TcItemSpecial", {{"ItemId", id}});
}

}  // namespace

ACTION(11811) {
    requireMembership(game);
    const Value& member = game.data.get("TbAllianceMember");
    // This is the member's own balance, whereas action 11801 reports the alliance's under the same
    // name.
    reply["Bill"] = member["Bill"];
    reply["Donate"] = member["TotalDonate"];
    reply["ItemData"] = shop(game)["Racks"];
}

ACTION(11812) {
    requireMembership(game);
    Value& racks = shop(game)["Racks"];
    const Value* rack = findRow(racks, pick(request, {"RackId"}));
    if (!rack) refuse("商品已被别人买走", soldMeanwhile);
    // A copy, because `rack` points into the list from which the row is removed below, and the
    // item is still needed for the grant.
    const Value item = *rack;
    const Value& row = itemRow(item["ItemType"].asInt(), item["ItemId"].asInt());
    Value& member = game.data["TbAllianceMember"];
    // Donations are only a threshold to reach; the notes are what the purchase spends.
    require(member["TotalDonate"].asInt() >= row["NeedDonate"].asInt(), "贡献值不足");
    require(member["Bill"].asInt() >= row["CostBill"].asInt(), "个人银票不足");
    add(member["Bill"], -row["CostBill"].asInt());
    // The rack goes with its one unit, so a second buyer gets the `soldMeanwhile` refusal.
    removeRows(racks, pick(request, {"RackId"}));
    grantItem(game, item["ItemType"].asInt(), item["ItemId"].asInt());
    reply["Bill"] = member["Bill"];
}

ACTION(11801) {
    requireMembership(game);
    Value& state = shop(game);
    reply["IsManager"] = isManager(game) ? 1 : 0;
    reply["ItemData"] = state["Storehouse"];
    reply["ExtendRackCount"] = state["ExtendRackCount"];
    // Counted from the racks themselves, so it needs no counter of its own.
    reply["PutOnSaleNum"] = static_cast<int>(state["Racks"].items().size());
    reply["Bill"] = game.data.get("TbAlliance")["Bill"];
}

ACTION(11802) {
    requireMembership(game);
    reply["ItemData"] = shop(game)["Racks"];
}

// Moves one unit from the storehouse to a new rack. No notes change hands here; they do when a
// member buys.
ACTION(11803) {
    requireMembership(game);
    require(isManager(game), "权限不足");
    Value& state = shop(game);
    Value& kept = requireRow(state["Storehouse"], pick(request, {"ItemType", "ItemId"}), "仓库中没有该道具");
    // A row whose count has dropped to 0 stays in the storehouse, so finding the row does not
    // prove that a unit is left.
    require(kept["Count"].asInt() > 0, "仓库中没有该道具");
    add(kept["Count"], -1);
    // A new id for each unit lets several racks carry the same item and still be bought one at a
    // time.
    state["Racks"].push({{"RackId", game.newId("rack")},
                         {"ItemType", request["ItemType"].asInt()},
                         {"ItemId", request["ItemId"].asInt()}});
}

// The reverse of action 11803: one unit goes from its rack back to the storehouse.
ACTION(11804) {
    requireMembership(game);
    require(isManager(game), "权限不足");
    Value& state = shop(game);
    const Value* rack = findRow(state["Racks"], pick(request, {"RackId"}));
    if (!rack) refuse("已被购买", soldMeanwhile);
    // Copied before the rack is removed, as type and id are needed afterwards to find the
    // storehouse row.
    const Value item = *rack;
    removeRows(state["Racks"], pick(request, {"RackId"}));
    // Adds the row if the storehouse has none. That happens with `rack-1`, whose item of type 9,
    // id 2 is not among the starting stock.
    Value& kept = ensureRow(state["Storehouse"], pick(item, {"ItemType", "ItemId"}));
    add(kept["Count"], 1);
}
