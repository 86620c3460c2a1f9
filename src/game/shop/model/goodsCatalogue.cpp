/*
 * Answers what goods are called, how they are described and how they are grouped, from the design
 * tables. `getItemCfg` is the base: it finds the table of a goods type and reads the row, or hands
 * out a placeholder. Names and descriptions then pick the right column through `textColumns`,
 * while counters, business items, guards and pets have ways of their own. The parsers at the end
 * turn award texts into records.
 */
#include <fmt/format.h>

#include <map>

#include "core/common/text.h"
#include "core/tables/getSettingMod.h"
#include "game/rules/numberText.h"
#include "game/rules/petTables.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"

namespace goodsMod {
namespace {

using enums::goodsType;
using enum enums::goodsType;

constexpr const char* unknownName = "新版本道具";
constexpr const char* unknownDescription = "更新新版本后可使用";

// Goods whose name depends on the type alone; their id is ignored.
const std::map<goodsType, const char*> counterNames{
    {EXP, "经验值"},
    {VIP_EXP, "VIP经验"},
    {GAME_GOLD, "元宝"},
    {ROLE_POWER, "体力"},
    {CRYSTAL, "水晶"},
    {IRON, "铁矿"},
    {WOOD, "木材"},
    {FOOD, "粮食"},
    {MITHRIL, "秘银"},
    {ROLE_BILL, "银票"},
    {DONATE, "贡献"},
    {ALLIANCE_EXP, "联盟声望"},
    {ALLIANCE_BILL, "联盟银票"},
    {ESSENCE, "精华"},
    {ROLE_TRIALS_ATK_NUM, "试炼挑战次数"},
    {TIANDAO_EXP, "天道经验"},
};

/// The columns in which the item tables of a goods type keep their texts.
struct TextColumns {
    std::string ItemRow::*name;
    std::string ItemRow::*description;
};

constexpr TextColumns usualColumns{&ItemRow::ItemName, &ItemRow::Comment};
constexpr TextColumns shortColumns{&ItemRow::Name, &ItemRow::Desc};

// A type missing here gets no name from its item row, and its description falls back to `Comment`.
const std::map<goodsType, TextColumns> textColumns{
    {RES_BUFF_ITEM, usualColumns},
    {FIGHT_BUFF_ITEM, usualColumns},
    {BOX_ITEM, usualColumns},
    {SPECIAL_ITEM, usualColumns},
    {SPEED_ITEM, usualColumns},
    {TASK_ITEM, usualColumns},
    {CHARGE_FLAG, usualColumns},
    {BOOZE_ITEM, usualColumns},
    {VALUE_ITEM, shortColumns},
    {PIECES, shortColumns},
    {PERSONALSKILL, shortColumns},
    {SKILL_PIECES, shortColumns},
    {PET_EXP_ITEM, shortColumns},
    {PET_PELLET, shortColumns},
    {PET_PIECES, shortColumns},
    {VIP_ITEM, {&ItemRow::ItemName, &ItemRow::Desc}},
    {SKILL_BOOK, {&ItemRow::Name, &ItemRow::Comment}},
};

/// A business item has no design row: its texts come with the award, and stay with its bag entry.
std::string businessText(const Award& goods, std::string Award::*text) {
    // The award's own text wins; the bag entry is asked only when that is empty. With neither, the
    // result is empty.
    if (!(goods.*text).empty()) return goods.*text;
    const auto held = logicMod::getItemInfo(goods.Type, goods.Id);
    return held ? toAward(*held).*text : "";
}

// Text that fits in three pieces of `lineWidth` stays whole. From a fourth piece on, the first
// three are joined without breaks and end in "...".
std::string abridged(const std::string& text) {
    constexpr int lineWidth = 20;
    const auto lines = common::cut(text, lineWidth);
    return lines.size() > 3 ? lines[0] + lines[1] + lines[2] + "..." : text;
}

std::string plainNumber(double number) {
    // Up to 14 significant digits without trailing zeros: 24.0 becomes "24" and 1.5 stays "1.5".
    return fmt::format("{:.14g}", number);
}

}  // namespace

Ref<const ItemTypeRow> getItemTypeCfg(goodsType type) {
    return getSetting::TcItemType.find(&ItemTypeRow::ItemType, type);
}

// Never fails: an unknown type, a type without a table and an id without a row all end in the
// placeholder. It fills both pairs of text columns, so a reader finds a text through either.
// Callers who must tell it from a real row check `IsDefault`.
ItemRow getItemCfg(goodsType type, int itemId) {
    if (const auto kind = getItemTypeCfg(type); kind && !kind->CfgTable.empty()) {
        const auto& row = getSettingMod::getElementInGSettingTable(kind->CfgTable, kind->KeyName, itemId);
        if (row.isMap()) return record::read<ItemRow>(row);
    }
    return {.ItemName = unknownName,
            .Comment = unknownDescription,
            .Name = unknownName,
            .Desc = unknownDescription,
            .IsDefault = true};
}

Award toAward(const BagEntry& entry) {
    // Filled by position, so the order must follow the fields of `Award`.
    return {entry.ItemType, entry.ItemId, entry.Count, entry.ItemName, entry.Comment, entry.ItemLv, entry.ImgId};
}

// The tables are tried from the most general to the special types. An unknown pet gets the
// placeholder name, while an unknown guard or type gives an empty text.
std::string getNewGoodsName(const Award& goods) {
    if (const auto found = counterNames.find(goods.Type); found != counterNames.end()) return found->second;
    if (const auto found = textColumns.find(goods.Type); found != textColumns.end()) {
        return getItemCfg(goods.Type, goods.Id).*found->second.name;
    }
    if (goods.Type == BUSINESS_ITEM) return businessText(goods, &Award::ItemName);
    if (goods.Type == DISCIPLE) {
        const auto troop = getSetting::TcDisciple.find(&DiscipleRow::Id, goods.Id);
        return troop ? troop->Name : "";
    }
    if (goods.Type == PET) {
        const auto pet = getSetting::TcSpiritBeast.find(&SpiritBeastRow::Id, goods.Id);
        return pet ? pet->Name : unknownName;
    }
    return "";
}

std::string getGoodsDesc(const Award& goods) {
    // Business items come first, because without a design row the `IsDefault` branch below would
    // return their name instead.
    if (goods.Type == BUSINESS_ITEM) return abridged(businessText(goods, &Award::Comment));
    const auto item = getItemCfg(goods.Type, goods.Id);
    // Goods without a row, such as counters, are described by their name.
    if (item.IsDefault) return getNewGoodsName(goods);

    const auto columns = textColumns.find(goods.Type);
    const auto& text = columns == textColumns.end() ? item.Comment : item.*columns->second.description;
    if (goods.Type == RES_BUFF_ITEM || goods.Type == FIGHT_BUFF_ITEM) {
        // Dividing by 3600.0 keeps part hours: 5400 seconds are shown as 1.5.
        return common::fill(
            text, {{"{value}", plainNumber(item.BuffValue)}, {"{hour}", plainNumber(item.BuffSecond / 3600.0)}});
    }
    if (goods.Type == VALUE_ITEM) {
        return common::replaceAll(text, "{value}", logicMod::transNum(static_cast<double>(item.ResNum)));
    }
    return text;
}

int getItemColorWithItemLv(std::optional<int> itemLevel) {
    constexpr std::array colors{1, 6, 18, 23, 21};
    // `nth` counts from 1, so level 1 gives 1 and level 3 gives 18. No level counts as level 1,
    // and a level above 5 takes the last colour, 21.
    return nth(colors, itemLevel.value_or(1), colors.back());
}

bool judgeBuyStatus(goodsType type, int itemId) {
    // A row that exists but isn't shown doesn't count as sold.
    return static_cast<bool>(getSetting::TcShopGoods.findIf(
        [=](const ShopGoodsRow& row) { return row.ItemType == type && row.ItemId == itemId && row.IsShow == 1; }));
}

std::vector<Rows<BagEntry>> classifyItem(const Rows<BagEntry>& items) {
    const auto thresholds = getSettingMod::getEnvCfg<std::vector<int>>("AllianceItemDonateLv");
    std::vector<Rows<BagEntry>> groups(thresholds.size());
    // Without thresholds there is no group to put an item in, so the loop must not run.
    if (groups.empty()) return groups;
    for (const auto& item : items) {
        const int needed = getItemCfg(item->ItemType, item->ItemId).NeedDonate;
        // Finds the last threshold that the need reaches, provided they ascend. With 0, 10 and 20,
        // a need of 15 goes to group 1 and 25 to group 2. A need below the first threshold still
        // lands in group 0.
        std::size_t group = 0;
        while (group + 1 < thresholds.size() && needed >= thresholds[group + 1]) ++group;
        groups[group].push_back(item);
    }
    return groups;
}

std::vector<std::vector<std::string>> parseRewardStrToTable(std::string_view text) {
    std::vector<std::vector<std::string>> triples;
    for (const auto& piece : common::split(text, ";")) {
        // Skipping empty pieces lets a text end in ";" or be empty without yielding a blank award.
        if (!piece.empty()) triples.push_back(common::split(piece, ","));
    }
    return triples;
}

Awards parseAwards(std::string_view text) {
    Awards awards;
    for (const auto& pieces : parseRewardStrToTable(text)) {
        // The pieces are still strings, so they pass through a record value, which lets
        // `AwardTriple` convert them by position.
        const auto triple = record::read<AwardTriple>(record::write(pieces));
        awards.push_back({triple.Type, triple.Id, triple.Count});
    }
    return awards;
}

}  // namespace goodsMod
