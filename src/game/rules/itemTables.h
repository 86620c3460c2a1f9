#pragma once

#include <optional>
#include <string>

#include "core/enums/goods.h"
#include "core/tables/designTable.h"

/// Leads from a goods type to the table that describes its items.
struct ItemTypeRow {
    enums::goodsType ItemType{};
    std::string CfgTable;
    std::string KeyName;  ///< The column of that table that holds the item id.
    int ShowTabId = 0;    ///< Tab of the bag and the shop, 1 to 4; 0 for goods that are not kept there.
};
RECORD(ItemTypeRow, ItemType, CfgTable, KeyName, ShowTabId)

/// A row of any item table. Items are reached by goods type, so one struct holds the columns of
/// all kinds; a kind names itself either by `ItemName` and `Comment` or by `Name` and `Desc`.
struct ItemRow {
    int Id = 0;
    int ItemId = 0;
    std::string ItemName;
    std::string Comment;
    std::string Name;
    std::string Desc;
    std::optional<int> ItemLv;
    std::optional<int> Quanlity;  ///< The level of kinds that name it so.
    std::optional<int> IconId;
    std::optional<int> ImgId;
    int Price = 0;  ///< Ingots; 0 when the item cannot be bought.
    int NeedDonate = 0;
    int CostBill = 0;  ///< Silver notes, in the alliance's shop.
    std::optional<int> CanUse;
    bool IsDefault = false;  ///< The placeholder of an item that this version does not know.

    // Buff items
    std::string BuffType;
    double BuffValue = 0;
    int BuffSecond = 0;

    // Value items
    enums::goodsType Type{};  ///< What the item gives.
    std::int64_t Num = 0;
    std::int64_t ResNum = 0;

    // Speed-up items
    std::optional<int> AccelerateType;
    int ReduceSecond = 0;  ///< Seconds, or percent for marches.

    // Special items
    std::string ItemEName;
    int BatchUse = 0;

    std::optional<int> CarType;  ///< Escort flags.
    int Drinkers = 0;            ///< Wine.
    int MixCount = 1;            ///< Fragments that make one whole.
    std::int64_t Exp = 0;        ///< Pet experience pills.
};
RECORD(ItemRow, Id, ItemId, ItemName, Comment, Name, Desc, ItemLv, Quanlity, IconId, ImgId, Price, NeedDonate, CostBill,
       CanUse, IsDefault, BuffType, BuffValue, BuffSecond, Type, Num, ResNum, AccelerateType, ReduceSecond, ItemEName,
       BatchUse, CarType, Drinkers, MixCount, Exp)

/// A recipe of the item workshop; costs and time are those of one item.
struct ItemFactoryRow {
    int Id = 0;
    enums::goodsType ItemType{};
    int ItemId = 0;
    std::int64_t CostGold = 0;
    int CostToken = 0;
    int CostTime = 0;
};
RECORD(ItemFactoryRow, Id, ItemType, ItemId, CostGold, CostToken, CostTime)

struct ShopGoodsRow {
    enums::goodsType ItemType{};
    int ItemId = 0;
    int IsShow = 0;
};
RECORD(ShopGoodsRow, ItemType, ItemId, IsShow)

namespace getSetting {
extern DesignTable<ItemTypeRow> TcItemType;
extern DesignTable<ItemRow> TcItemAccelerate;
extern DesignTable<ItemRow> TcItemBooze;
extern DesignTable<ItemRow> TcItemChargeFlag;
extern DesignTable<ItemRow> TcItemFightBuff;
extern DesignTable<ItemRow> TcItemNumeric;
extern DesignTable<ItemRow> TcItemResBuff;
extern DesignTable<ItemRow> TcItemSpecial;
extern DesignTable<ItemRow> TcItemVipActive;
extern DesignTable<ItemFactoryRow> TcItemFactory;
extern DesignTable<ShopGoodsRow> TcShopGoods;
}  // namespace getSetting
