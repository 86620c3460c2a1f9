/*
 * Decides between a special item and ingots once, in the constructor, and then answers and draws
 * from that choice.
 */
#include "game/common/changeCost.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/common/dialogParts.h"
#include "game/rules/prices.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsMod.h"

using enums::goodsType::SPECIAL_ITEM;

ChangeCost::ChangeCost(int itemId, std::string_view priceKey)
    : itemId_(itemId), price_(getSettingMod::getEnvCfg(priceKey, 200)), ingots_(runtime::data::Role.GameGold) {
    const auto entry = logicMod::getItemInfo(SPECIAL_ITEM, itemId);
    // A missing entry and a count of zero both lead to paying in ingots.
    usesItem_ = entry && entry->Count > 0;
}

bool ChangeCost::isAffordable() const {
    return usesItem_ || logicMod::canPay(Price::ingots(price_));
}

void ChangeCost::addLine(const Group& parent, Point center, Colors colors) const {
    using namespace dialogParts;
    if (usesItem_) {
        addCaption(parent, center, "需消耗1个" + goodsMod::getItemCfg(SPECIAL_ITEM, itemId_).ItemName, 24, colors.item);
        return;
    }
    const int color = isAffordable() ? colors.enough : colors.lacking;
    // Both pieces are created without a place of their own, and lineUp sets them around center.
    // The caption reads price/owned, such as 200/350.
    lineUp({addIngot(parent), addCaption(parent, {}, fmt::format("{}/{}", price_, ingots_), 24, color)}, center, 0.5);
}
