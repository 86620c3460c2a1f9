/*
 * Reads and changes the entries of `TbItem`, the player's bag. The list functions build new lists
 * over the same entries, so sorting or filtering them leaves the bag's order alone. Changes of
 * count pass through `updateItemNum`, which removes, sets or creates an entry as the count
 * demands.
 */
#include <algorithm>
#include <cctype>

#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"

namespace goodsMod {
namespace {

using enums::goodsType;
using logicMod::getItemInfo;
using runtime::data::TbItem;

bool equalInAnyCase(std::string_view left, std::string_view right) {
    // The parameter is an `unsigned char` because `std::tolower` has undefined behaviour for
    // negative values, which a plain `char` beyond ASCII may have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

}  // namespace

Rows<BagEntry> getItemTypeList(goodsType type) {
    auto items = getItemListWithItemType(type);
    std::erase_if(items, [](const auto& item) { return item->Count <= 0; });
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item->ItemId; });
    return items;
}

Rows<BagEntry> getShowTabItemList(int tabId) {
    Rows<BagEntry> items;
    for (const auto& kind : getSetting::TcItemType.findAll(&ItemTypeRow::ShowTabId, tabId)) {
        std::ranges::copy(getItemTypeList(kind->ItemType), std::back_inserter(items));
    }
    return items;
}

Rows<BagEntry> getItemListWithItemType(goodsType type) {
    Rows<BagEntry> items;
    std::ranges::copy_if(TbItem, std::back_inserter(items), [=](const auto& item) { return item->ItemType == type; });
    return items;
}

// The key leads to a design row, and its id to the bag entry. Null therefore means either an
// unknown key or an item that isn't held.
Row<BagEntry> getSpecialItemInfo(std::string_view key) {
    const auto row =
        getSetting::TcItemSpecial.findIf([=](const auto& item) { return equalInAnyCase(item.ItemEName, key); });
    return row ? getItemInfo(goodsType::SPECIAL_ITEM, row->ItemId) : nullptr;
}

std::int64_t getSpecItemNum(std::string_view key) {
    const auto item = getSpecialItemInfo(key);
    return item ? item->Count : 0;
}

// `count` is the new total, not a change. An entry created here has no texts, level or image.
void updateItemNum(goodsType type, int itemId, std::int64_t count) {
    if (count <= 0) {
        removeItem(type, itemId);
    } else if (const auto item = getItemInfo(type, itemId)) {
        item->Count = count;
    } else {
        TbItem.push_back(tbItem::create({.ItemType = type, .ItemId = itemId, .Count = count}));
    }
}

// Taking more than is held removes the entry: 3 less 5 gives -2, which `updateItemNum` treats as
// empty. An item that isn't held is left alone.
void reduceItem(goodsType type, int itemId, std::int64_t amount) {
    if (const auto item = getItemInfo(type, itemId)) updateItemNum(type, itemId, item->Count - amount);
}

void removeItem(goodsType type, int itemId) {
    const auto item = getItemInfo(type, itemId);
    if (!item) return;
    item->Count = 0;  // A screen may still hold the entry.
    std::erase(TbItem, item);
}

// A held item is found by its key in any letter case. Otherwise the design row supplies the id,
// and a count of 0 then changes nothing.
void setSpecItemNum(const std::string& key, std::int64_t count) {
    if (const auto item = getSpecialItemInfo(key)) {
        updateItemNum(item->ItemType, item->ItemId, count);
    } else if (const auto row = logicMod::getSpecCfg(key)) {
        updateItemNum(goodsType::SPECIAL_ITEM, row->ItemId, count);
    }
}

}  // namespace goodsMod
