#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/goodsRecords.h"
#include "game/rules/itemTables.h"

/// The catalogue of all kinds of goods, and the bag. goodsAwards.h applies awards, and itemUse.h the use of an item.
namespace goodsMod {

Ref<const ItemTypeRow> getItemTypeCfg(enums::goodsType type);

/// A placeholder with `IsDefault` for goods that have no row.
ItemRow getItemCfg(enums::goodsType type, int itemId);

/// The entry as the record that names, descriptions and icons are made from.
Award toAward(const BagEntry& entry);

std::string getNewGoodsName(const Award& goods);
std::string getGoodsDesc(const Award& goods);

/// A palette colour.
int getItemColorWithItemLv(std::optional<int> itemLevel);

/// Whether the shop sells the item.
bool judgeBuyStatus(enums::goodsType type, int itemId);

/// One group for each of the alliance's donation levels, by what the items need; some may be empty.
std::vector<Rows<BagEntry>> classifyItem(const Rows<BagEntry>& items);

/// The pieces of an award text, such as "101,0,500;7,11".
std::vector<std::vector<std::string>> parseRewardStrToTable(std::string_view text);
/// The same as awards; a missing count is 1.
Awards parseAwards(std::string_view text);

/// The bag's entries of the type that hold anything, by item id.
Rows<BagEntry> getItemTypeList(enums::goodsType type);
/// The same for each type of a tab, in the order of `TcItemType`.
Rows<BagEntry> getShowTabItemList(int tabId);
/// All of the bag's entries of the type, in its order.
Rows<BagEntry> getItemListWithItemType(enums::goodsType type);

/// Special items are named by their English key, in any letter case.
Row<BagEntry> getSpecialItemInfo(std::string_view key);
std::int64_t getSpecItemNum(std::string_view key);

/// These set a count to what a reply says. An entry that comes to 0 is removed.
void updateItemNum(enums::goodsType type, int itemId, std::int64_t count);
void reduceItem(enums::goodsType type, int itemId, std::int64_t amount);
void removeItem(enums::goodsType type, int itemId);
/// Only the exact key creates an entry.
void setSpecItemNum(const std::string& key, std::int64_t count = 0);

}  // namespace goodsMod
