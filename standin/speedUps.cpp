/*
 * Shortens a running job, either by charging ingots for the time left or by spending speed items
 * that pull its end closer.
 */
#include "standin/speedUps.h"

#include <algorithm>

#include "core/enums/goods.h"
#include "standin/actions.h"

namespace standin {

std::int64_t chargeMinutesLeft(Game& game, const Value& endTime) {
    // Adding 59 rounds up: 61 seconds left cost 120 / 60 = 2 ingots, and an ended job still costs
    // 1.
    return chargeIngots(game, std::max<Seconds>(1, (game.secondsUntil(endTime) + 59) / 60));
}

bool useSpeedItems(Game& game, const Value& request, Value& endTime) {
    const int number = request["Num"].asInt();
    require(number > 0, "数量错误");
    const Value& item = tableRow("TcItemAccelerate", {{"ItemId", request["ItemId"]}});
    chargeItem(game, static_cast<int>(enums::goodsType::SPEED_ITEM), request["ItemId"].asInt(), number);
    const Seconds left = game.secondsUntil(endTime) - Seconds{item["ReduceSecond"].asInt()} * number;
    endTime = game.timeIn(std::max<Seconds>(left, 0));
    return left <= 0;
}

}  // namespace standin
