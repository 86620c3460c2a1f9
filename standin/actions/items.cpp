// The use of items, and their purchase for use at once.
#include "core/enums/goods.h"
#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int valueItem = static_cast<int>(enums::goodsType::VALUE_ITEM);

const Value& valueItemRow(const Value& request) {
    require(request["ItemType"].asInt() == valueItem, "该道具无法使用");
    return tableRow("TcItemNumeric", pick(request, {"ItemId"}));
}

/// Returns the reply's `UpdateFields`.
Value grantValue(Game& game, const Value& item, int number) {
    const std::int64_t amount = std::int64_t{item["Num"].asInt()} * number;
    grant(game, item["Type"].asInt(), 0, amount);
    return {{"AddType", item["Type"]}, {"AddNum", amount}};
}

}  // namespace

ACTION(10407) {
    const Value& item = valueItemRow(request);
    const int number = request["ItemNum"].asInt(1);
    require(number > 0, "使用数量有误");
    reply["Count"] = chargeItem(game, valueItem, item["ItemId"].asInt(), number);
    reply["UpdateFields"] = grantValue(game, item, number);
}

ACTION(10409) {
    const Value& item = valueItemRow(request);
    require(item["Price"].asInt() > 0, "该道具无法购买");
    reply["GameGold"] = chargeIngots(game, item["Price"].asInt());
    reply["Count"] = itemCount(game, valueItem, item["ItemId"].asInt());
    reply["UpdateFields"] = grantValue(game, item, 1);
}
