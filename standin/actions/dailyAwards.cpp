// The online award and the daily sign-in.
#include "core/enums/goods.h"
#include "standin/actions.h"

using namespace standin;
using enum enums::goodsType;

namespace {

constexpr int daysInCycle = 7;
constexpr Seconds secondsPerDay = 86400;

struct Present {
    enums::goodsType type;
    int id;
    int count;

    // The order type, id, count is the one in which grantAll and awardRecords are handed their
    // awards.
    Value triple() const { return Value::list({type, id, count}); }
};

constexpr std::array<Present, daysInCycle> signInPresents{{{VALUE_ITEM, 3, 1},
                                                           {VALUE_ITEM, 10, 1},
                                                           {SPEED_ITEM, 3, 3},
                                                           {VALUE_ITEM, 17, 1},
                                                           {VIP_ITEM, 1, 1},
                                                           {SPEED_ITEM, 4, 2},
                                                           {VALUE_ITEM, 37, 1}}};

// The wait runs from the claim before it, not from the start of the day.
struct Delivery {
    Seconds wait;
    Present present;
};

/// A day's online awards, each with the wait before it.
constexpr std::array<Delivery, 6> deliveries{{{60, {VALUE_ITEM, 1, 1}},
                                              {300, {VALUE_ITEM, 8, 1}},
                                              {600, {SPEED_ITEM, 3, 1}},
                                              {1200, {VALUE_ITEM, 2, 1}},
                                              {1800, {VALUE_ITEM, 9, 1}},
                                              {3600, {VALUE_ITEM, 36, 1}}}};

bool hasSignedToday(Game& game) {
    return game.data["IsSignInToday"].asInt() != 0;
}

}  // namespace

// A state that has no SignTimes but is marked as signed today starts at 3; otherwise it starts at
// 0.
ON_LOAD {
    setDefault(game.hidden["OnlineAwardsToday"], 0);
    setDefault(game.hidden["SignTimes"], hasSignedToday(game) ? 3 : 0);
}

ON_NEW_DAY {
    game.hidden["OnlineAwardsToday"] = 0;
    if (game.secondsUntil(game.role("NextOnlineAwardTime")) > deliveries.back().wait) {
        // After the sixth award the next time is a full day off, beyond the longest regular wait
        // of 3600 seconds. Such a wait is cut to 60 seconds so that the new day's awards can
        // begin; a shorter one runs on.
        game.role("NextOnlineAwardTime") = game.timeIn(deliveries.front().wait);
    }
    if (game.hidden["SignTimes"].asInt() >= daysInCycle) game.hidden["SignTimes"] = 0;
}

ACTION(10011) {
    // The number of awards taken today is also the index of the next one, so the size check below
    // must come before deliveries[taken] is read.
    const auto taken = static_cast<std::size_t>(game.hidden["OnlineAwardsToday"].asInt());
    require(taken < deliveries.size() && game.secondsUntil(game.role("NextOnlineAwardTime")) <= 0, "货物尚未清点完毕");
    reply["AwardList"] = grantAll(game, Value::list({deliveries[taken].present.triple()}));
    // Claiming award 0 sets the 300 seconds of award 1. After award 5 there is no successor, and
    // the wait is 86400 seconds.
    reply["NextAwardTime"] = game.timeIn(taken + 1 < deliveries.size() ? deliveries[taken + 1].wait : secondsPerDay);
    game.role("NextOnlineAwardTime") = reply["NextAwardTime"];
    add(game.hidden["OnlineAwardsToday"], 1);
}

ACTION(10012) {
    Value triples = Value::list();
    for (const auto& present : signInPresents) triples.push(present.triple());
    reply["AwardList"] = awardRecords(triples);
    reply["SignTimes"] = game.hidden["SignTimes"];
    reply["SignToday"] = hasSignedToday(game) ? 1 : 0;
}

ACTION(10013) {
    require(!hasSignedToday(game), "今日已签到");
    // With SignTimes at 6 this gives the seventh present and stores 7, which ON_NEW_DAY turns back
    // to 0. The remainder keeps the index within the seven presents even if a 7 is still stored.
    const int day = game.hidden["SignTimes"].asInt() % daysInCycle;
    reply["AwardList"] = grantAll(game, Value::list({signInPresents.at(day).triple()}));
    game.hidden["SignTimes"] = day + 1;
    game.data["IsSignInToday"] = 1;
}
