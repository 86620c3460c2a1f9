/*
 * Defines the item, recipe and shop tables, each bound to the table name it is constructed with.
 * The eight item kinds share one row type, so code can handle a row without knowing its kind.
 */
#include "game/rules/itemTables.h"

namespace getSetting {
DesignTable<ItemTypeRow> TcItemType{"TcItemType"};
DesignTable<ItemRow> TcItemAccelerate{"TcItemAccelerate"};
DesignTable<ItemRow> TcItemBooze{"TcItemBooze"};
DesignTable<ItemRow> TcItemChargeFlag{"TcItemChargeFlag"};
DesignTable<ItemRow> TcItemFightBuff{"TcItemFightBuff"};
DesignTable<ItemRow> TcItemNumeric{"TcItemNumeric"};
DesignTable<ItemRow> TcItemResBuff{"TcItemResBuff"};
DesignTable<ItemRow> TcItemSpecial{"TcItemSpecial"};
DesignTable<ItemRow> TcItemVipActive{"TcItemVipActive"};
DesignTable<ItemFactoryRow> TcItemFactory{"TcItemFactory"};
DesignTable<ShopGoodsRow> TcShopGoods{"TcShopGoods"};
}  // namespace getSetting
