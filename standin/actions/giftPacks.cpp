/*
 * Puts a limited starter pack into the hidden game data on loading, and answers action 90201 with
 * a pack whose time and purchase limit still allow a sale.
 */
#include "standin/actions.h"

using namespace standin;

namespace {

constexpr Seconds offerTime = 3 * 24 * 3600;

Value starterPack(Game& game) {
    const auto goods = [](int type, int id, int count) { return Value::list({type, id, count}); };
    return {{"Id", 1},
            {"SellId", 1},
            {"Name", "少侠礼包"},
            {"Desc", "超值500%返利"},
            {"NameImgId", 1},
            {"BgImgId", 1},
            {"BtnImgId", 1},
            {"StarLv", 1},
            {"Limit", 1},
            {"BuyNum", 0},
            {"Price", 6},
            {"EndTime", game.timeIn(offerTime)},
            {"AwardList", Value::list({goods(103, 0, 300), goods(7, 4, 2), goods(7, 11, 2), goods(9, 4, 5)})}};
}

}  // namespace

// A list that is already there stays, so loading again neither renews the three days nor resets
// BuyNum.
ON_LOAD {
    setDefault(game.hidden["GiftPacks"], Value::list({starterPack(game)}));
}

// The first pack still on offer; without one the reply has no `Id`.
ACTION(90201) {
    for (const Value& pack : game.hidden.get("GiftPacks").items()) {
        // With a Limit of 1, a BuyNum of 1 ends the offer even before its time is up.
        if (game.secondsUntil(pack["EndTime"]) > 0 && pack["BuyNum"].asInt() < pack["Limit"].asInt())
            return merge(reply, pack);
    }
}
