// What the shared dialogs ask for: stamina, a new name or sect, dismissals and the cards of lords.
#include <algorithm>

#include "base/json.h"
#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/cards.h"
#include "standin/lords.h"

using namespace standin;

namespace {

constexpr int staminaPerPurchase = 5;
// The day's nth purchase costs n times this, so the first costs 5 ingots and the third 15.
constexpr int staminaPriceStep = 5;
constexpr int renameItem = 6;
constexpr int sectItem = 7;
// The highest sect number, the lowest being 1. It bounds both a requested change and the sect
// guessed for a lord without a RegionId.
constexpr int sectCount = 8;
constexpr int specialItem = static_cast<int>(enums::goodsType::SPECIAL_ITEM);

// Callers run it after their checks and before they store the change, so a refused name or sect
// costs nothing. The reply tells what is left of the means used: RemainNum for the item, GameGold
// for ingots.
void payForChange(Game& game, const Value& request, Value& reply, int itemId, std::string_view priceKey) {
    if (request["IsUseItem"].asInt() == 1) {
        reply["RemainNum"] = chargeItem(game, specialItem, itemId);
    } else {
        reply["GameGold"] = chargeIngots(game, env(priceKey).asInt());
    }
}

// Accepts 1 up to the number held under countField, and returns the stored row itself, so that a
// caller can adjust further fields of it. 10313 lowers Total that way, while 10314 changes
// RepairCount alone.
Value& dismiss(Game& game, const Value& request, const char* countField) {
    Value& troop = requireRow(game.data["TbDiscipleData"], pick(request, {"DiscipleType"}), "没有这种侍卫");
    const int number = request["Number"].asInt();
    require(number > 0 && number <= troop[countField].asInt(), "侍卫数量不足");
    add(troop[countField], -number);
    return troop;
}

Value ownLord(Game& game) {
    Value lord = pick(game.data["TbRole"], {"NickName", "MasterId", "RegionId", "RoleLevel", "TagList"});
    lord["FightPower"] = fightPower(game);
    const Value& member = game.data.get("TbAllianceMember");
    // Without an alliance the four fields stay off the record, and cardOf leaves the alliance out
    // of the card by the same test.
    if (const Value& id = member["AllianceId"]; !id.asText().empty()) {
        const Value& alliance = game.data.get("TbAlliance");
        merge(lord, {{"AllianceId", id},
                     {"AllianceName", alliance["Name"]},
                     {"ShortName", alliance["ShortName"]},
                     {"AuthLv", member["AuthLv"]}});
    }
    return lord;
}

/// The stand-in keeps no history of fights, so the counts that a lord's record lacks follow from the level.
Value cardOf(const Value& lord) {
    // At level 10 the card shows 50 wins, 40 in attack and 10 in defence, against 10 losses. The
    // square of 100 gives 3700 killed, 4500 produced, 900 dead and 600 cured.
    const std::int64_t level = lord["RoleLevel"].asInt();
    // As a fraction, as the square of a level at the top of its type leaves every integer type once multiplied.
    const double squared = static_cast<double>(level) * static_cast<double>(level);
    // Used as encoded text where the lord's record brings no TagList, because the card carries its
    // tags as a string.
    const Value tags{{"System", Value::list({"行侠仗义", "广交豪杰"})}, {"Custom", Value::list({"有酒有故事"})}};
    // A missing RegionId is drawn from MasterId, held within 1 to 8: a MasterId of 12 becomes sect
    // 8. A recorded KillDiscipleCount takes precedence over the derived one.
    Value card{{"NickName", lord["NickName"]},
               {"MasterId", lord["MasterId"]},
               {"Lv", level},
               {"RegionId", lord["RegionId"].asInt(std::clamp(lord["MasterId"].asInt(), 1, sectCount))},
               {"TagList", lord["TagList"].asText(json::encode(tags))},
               {"FightPower", lord["FightPower"]},
               {"WinCount", 5 * level},
               {"LoseCount", level},
               {"AtkWinCount", 4 * level},
               {"AtkLoseCount", level / 2},
               {"DefWinCount", level},
               {"KillDiscipleCount", lord["KillDiscipleCount"].asNumber(37 * squared)},
               {"ProduceDiscipleCount", 45 * squared},
               {"DeadDiscipleCount", 9 * squared},
               {"CureDiscipleCount", 6 * squared},
               {"SpyCount", 2 * level}};
    // A lord in an alliance whose rank is unknown is shown with the duty of a plain member.
    if (!lord["AllianceId"].asText().empty()) {
        merge(card, pick(lord, {"AllianceId", "AllianceName", "ShortName"}));
        card["AllianceDuty"] = rankName(lord["AuthLv"].asInt(memberRank));
    }
    return card;
}

}  // namespace

Value standin::lordCard(const Value& lord) {
    return cardOf(lord);
}

Value standin::ownLordCard(Game& game) {
    return cardOf(ownLord(game));
}

ACTION(10010) {
    // Cuts a date at its first space. An empty date stays empty and so never equals today, which
    // makes a player's first purchase number 1.
    const auto dayOf = [](const std::string& date) { return date.substr(0, date.find(' ')); };
    const bool isSameDay = dayOf(game.role("LastBuyPowerTime").asText()) == dayOf(game.timeIn());
    // The counter is not cleared at midnight; a count from an earlier day is dropped here, when
    // the next purchase is made.
    const int purchase = (isSameDay ? game.role("BuyPowerCount").asInt() : 0) + 1;
    // Stamina is brought up to date before the purchase is added, so the bought points go on top
    // of what has grown back.
    regenerateStamina(game);
    reply["GameGold"] = chargeIngots(game, purchase * staminaPriceStep);
    add(game.role("CurrentPower"), staminaPerPurchase);
    reply["Power"] = game.role("CurrentPower");
    reply["BuyPowerCount"] = game.role("BuyPowerCount") = purchase;
    reply["LastBuyPowerTime"] = game.role("LastBuyPowerTime") = game.timeIn();
}

ACTION(10014) {
    const std::string name = request["NickName"].asText();
    require(!name.empty(), "名字不能为空");
    // The player's present name is refused like that of any other lord, before anything is paid.
    require(name != game.role("NickName").asText() && findLord(game, {{"NickName", name}}).isAbsent(),
            "该名字已被使用");
    payForChange(game, request, reply, renameItem, "RenameCost");
    game.role("NickName") = name;
}

ACTION(10015) {
    const int sect = request["RegionId"].asInt();
    require(sect >= 1 && sect <= sectCount, "门派不存在");
    payForChange(game, request, reply, sectItem, "ChangeHeadCost");
    game.role("RegionId") = sect;
    // RegionId and MasterId both take the sect's number, and cardOf reads both, so they must
    // change together.
    reply["MasterId"] = game.role("MasterId") = sect;
}

ACTION(10052) {
    reply["ResourceValue"] = resources(game);
    reply["SafeResource"] = safeResources(game);
}

ACTION(10313) {
    // The men leave Count inside dismiss and Total here. The number is known to be valid by then,
    // as dismiss has checked it.
    add(dismiss(game, request, "Count")["Total"], -request["Number"].asInt());
}

ACTION(10314) {
    dismiss(game, request, "RepairCount");
}

ACTION(10741) {
    const std::string id = request["OtherRid"].asText();
    // Either the id or the name is enough to recognise the player, whose card is built from the
    // live game data instead of a search among the lords.
    if (id == game.roleId() || request["OtherName"].asText() == game.role("NickName").asText()) {
        merge(reply, cardOf(ownLord(game)));
    } else {
        // The id takes precedence; the name is searched for only when no id was sent.
        const Value wanted = id.empty() ? Value{{"NickName", request["OtherName"]}} : Value{{"Rid", id}};
        const Value lord = findLord(game, wanted);
        require(!lord.isAbsent(), "该城主不存在");
        merge(reply, cardOf(lord));
    }
}
