// The use of items, and their purchase for use at once.
#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/timedBuffs.h"

using namespace standin;

namespace {

using enum enums::goodsType;

/// Returns the reply's `UpdateFields`.
Value grantValue(Game& game, const Value& item, int number) {
    const std::int64_t amount = std::int64_t{item["Num"].asInt()} * number;
    grant(game, item["Type"].asInt(), 0, amount);
    return {{"AddType", item["Type"]}, {"AddNum", amount}};
}

struct UsableKind {
    const char* table;
    Value (*use)(Game& game, const Value& item, int number);
};

const UsableKind& usableKind(const Value& request) {
    static const std::map<enums::goodsType, UsableKind> kinds{
        {VALUE_ITEM, {"TcItemNumeric", grantValue}},
        {RES_BUFF_ITEM, {"TcItemResBuff", startTimedBuff}},
        {FIGHT_BUFF_ITEM, {"TcItemFightBuff", startTimedBuff}},
    };
    const auto kind = kinds.find(static_cast<enums::goodsType>(request["ItemType"].asInt()));
    require(kind != kinds.end(), "该道具无法使用");
    return kind->second;
}

}  // namespace

ACTION(10407) {
    const UsableKind& kind = usableKind(request);
    const Value& item = tableRow(kind.table, pick(request, {"ItemId"}));
    const int number = request["ItemNum"].asInt(1);
    require(number > 0, "使用数量有误");
    reply["Count"] = chargeItem(game, request["ItemType"].asInt(), item["ItemId"].asInt(), number);
    reply["UpdateFields"] = kind.use(game, item, number);
}

ACTION(10409) {
    const UsableKind& kind = usableKind(request);
    const Value& item = tableRow(kind.table, pick(request, {"ItemId"}));
    require(item["Price"].asInt() > 0, "该道具无法购买");
    reply["GameGold"] = chargeIngots(game, item["Price"].asInt());
    reply["Count"] = itemCount(game, request["ItemType"].asInt(), item["ItemId"].asInt());
    reply["UpdateFields"] = kind.use(game, item, 1);
}
