/*
 * Reads the rows of the VIP tables from their data and defines those tables; a privilege that a
 * row lacks reads as 0.
 */
#include "game/shop/model/vipTables.h"

double VipRow::privilege(const std::string& key) const {
    const auto found = privileges.find(key);
    return found == privileges.end() ? 0 : found->second;
}

void fromValue(const Value& value, VipRow& row) {
    record::merge(row.VipLv, value["VipLv"]);
    record::merge(row.NeedPoint, value["NeedPoint"]);
    // Takes the whole row as privileges, so the two columns with fields of their own must be
    // erased afterwards.
    record::merge(row.privileges, value);
    row.privileges.erase("VipLv");
    row.privileges.erase("NeedPoint");
}

void fromValue(const Value& value, VipPointRow& row) {
    record::merge(row.VipLv, value["VipLv"]);
    for (std::size_t index = 0; index < row.days.size(); ++index) {
        const auto& cell = value["Day" + std::to_string(index + 1)];
        // An absent day stays empty, which lets getVipLoginPoint pass over the row; a 0 would
        // count.
        if (!cell.isAbsent()) record::merge(row.days[index].emplace(), cell);
    }
}

namespace getSetting {
DesignTable<VipRow> TcVip{"TcVip"};
DesignTable<VipRightNameRow> TcVipRightName{"TcVipRightName"};
DesignTable<VipPointRow> TcVipPoint{"TcVipPoint"};
}  // namespace getSetting
