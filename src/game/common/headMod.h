#pragma once

#include <cstdint>
#include <optional>

#include "core/enums/goods.h"
#include "platform/display.h"

namespace headMod {

struct HeadOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// 1 is a battle card, 3 an item icon.
    int typeId = 0;
    double width = 110;
    double height = 110;
    int discipleType = 0;
    int starRank = 0;
    enums::goodsType itemType{};
    int itemId = 0;
    std::optional<int> itemLv;
    std::optional<std::int64_t> count;
};

/// The picture of a game thing, centred on its bounds.
Group newHead(const HeadOptions& options);

/// A player's portrait on its round backing, centred on its bounds.
Group newRoleHead(const Group& parent, int masterId);

}  // namespace headMod
