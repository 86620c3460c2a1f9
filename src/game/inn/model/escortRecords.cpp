/*
 * Converts the escort types that need more than a field by field reading, dropping or correcting
 * values that break their rules. It also registers a reader that copies the login data into the
 * runtime cache, and a handler that empties the cache's escort part at logout.
 */
#include "game/inn/model/escortRecords.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"

void fromValue(const Value& value, CartLevel& level) {
    // The assignment passes through the constructor of `CartLevel`, so a 0 or a 9 ends up as 1.
    level = value.asInt();
}

Value toValue(const CartLevel& level) {
    return level.value;
}

void fromValue(const Value& value, BanditIds& ids) {
    JsonText<std::vector<int>> all;
    record::merge(all, value);
    ids.assign(all.begin(), all.end());
}

Value toValue(const BanditIds& ids) {
    // The cast selects the writer for plain lists; without it the call could lead back to this
    // overload.
    return record::write(static_cast<const std::vector<int>&>(ids));
}

void fromValue(const Value& value, RoadCarts& carts) {
    carts.clear();
    for (const Value* item : record::detail::itemsOf(value)) {
        const int place = record::read<int>((*item)["Id"]);
        const bool isTaken = std::ranges::find(carts, place, &OtherCart::Id) != carts.end();
        // Places 3, 3, 9, 5 leave the first cart at 3 and the one at 5.
        if (place < 1 || place > RoadCarts::places || isTaken) continue;
        carts.push_back(record::read<OtherCart>(*item));
        if (carts.size() == RoadCarts::places) return;
    }
}

Value toValue(const RoadCarts& carts) {
    return record::write(static_cast<const std::vector<OtherCart>&>(carts));
}

void fromValue(const Value& value, PresenceFlag& flag) {
    flag.isSet = value != Value(false);
}

namespace {

void readInn(const Value& data) {
    using namespace runtime::data;
    using loginMod::copy;
    copy(CanWorship, data["CanWorship"]);
    copy(BeWorshipName, data["BeWorshipName"]);
    copy(BeWorshipRegion, data["BeWorshipRegion"]);

    auto& escorts = runtime::longmenCache;
    // The login data spells this key differently from the cache's field.
    copy(escorts.ChargeRemaindNum, data["ChargeRemindNum"]);
    copy(escorts.LootEndTime, data["LootEndTime"]);
    copy(escorts.ChargeEndTime, data["ChargeEndTime"]);
    copy(escorts.ChargeBanditAppearTime, data["ChargeBanditAppearTime"]);
    copy(escorts.ChargeTimes, data["ChargeTimes"]);
}

}  // namespace

const loginMod::ReadsLoginData readsInn{loginMod::LoginStep::records, readInn};

const loginMod::ClearsAtLogout clearsEscorts{[] { runtime::longmenCache = {}; }};

std::string shownName(const std::string& nickName, const std::string& allianceName) {
    return allianceName.empty() ? nickName : "(" + allianceName + ")" + nickName;
}
