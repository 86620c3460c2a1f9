/*
 * Finds rows of the design tables by the value of a key column, or through at where the level
 * itself is the key. Single results refer to the tables' own rows, and callers must test them
 * before reading, as a key may have no row. Nothing here changes a table.
 */
#include "game/rules/tableLookups.h"

#include <algorithm>

#include "core/runtime/serverClock.h"
#include "game/rules/resourceTables.h"

namespace logicMod {

using namespace getSetting;

std::int64_t getNowServerTime() {
    return serverClock::now();
}

// The empty result beyond the last level is also what ends the climb in handleRoleGainExp.
Ref<const RoleUpgradeRow> getRoleUpgradeCfg(int level) {
    // The table has a row for each level from 1, so a level beyond its length has none whatever the rows say.
    if (level < 1 || level > TcRoleUpgrade.size()) return {};
    return TcRoleUpgrade.find(&RoleUpgradeRow::Level, level);
}

Ref<const ReputationUpgradeRow> getReputationCfg(int level) {
    return TcReputationUpgrade.find(&ReputationUpgradeRow::Level, level);
}

Ref<const PathLevelRow> getRoleWudaoCfg(int level) {
    return TcWudaoUpgrade.find(&PathLevelRow::Level, level);
}

// Hands out the group's own list by reference, so callers see the table itself and not a copy.
const std::vector<TechLevelRow>& getTcTechLevel(int techId) {
    return TcTechLevel.rows(techId);
}

Ref<const TechLevelRow> getTcTechLevel(int techId, int level) {
    return TcTechLevel.at(techId, level);
}

Ref<const DiscipleJobRow> getDiscipleJobCfg(int job) {
    return TcDiscipleJob.find(&DiscipleJobRow::JobType, job);
}

Ref<const DiscipleRow> getDiscipleCfg(int discipleType) {
    return TcDisciple.find(&DiscipleRow::DiscipleType, discipleType);
}

Ref<const RestrainRow> getRestrainCfg(int restrainId) {
    return TcRestrain.find(&RestrainRow::RestrainId, restrainId);
}

Ref<const HaloRow> getHaloCfg(int haloId) {
    return TcHalo.find(&HaloRow::HaloId, haloId);
}

Ref<const BattleSkillRow> getSkillCfg(int skillId) {
    return TcSkill.find(&BattleSkillRow::SkillId, skillId);
}

std::vector<Ref<const DiscipleRow>> getAbilityLevelDisciple(int tier) {
    return TcDisciple.findAll(&DiscipleRow::AbilityLevel, tier);
}

int getDiscipleMaxAbilityLevel() {
    // Starting at 1 keeps the result usable as a tier when the table has no rows.
    int highest = 1;
    for (const auto& troop : TcDisciple) highest = std::max(highest, troop.AbilityLevel);
    return highest;
}

Ref<const ItemFactoryRow> getItemInFactoryCfg(enums::goodsType type, int itemId) {
    return TcItemFactory.findIf([=](const auto& row) { return row.ItemType == type && row.ItemId == itemId; });
}

Ref<const ItemRow> getItemBuffCfg(int itemId, BuffItemKind kind) {
    // The kind picks the table before the search, so an id is looked up in only one of the two.
    return (kind == BuffItemKind::res ? TcItemResBuff : TcItemFightBuff).find(&ItemRow::ItemId, itemId);
}

Ref<const ItemRow> getSpecCfg(const std::string& englishName) {
    return TcItemSpecial.find(&ItemRow::ItemEName, englishName);
}

Ref<const ItemRow> getSpeedItmeCfg(enums::goodsType type, int itemId) {
    // Other types are turned away before the search, because the id alone could match a speed-up
    // item by chance.
    return type == enums::goodsType::SPEED_ITEM ? TcItemAccelerate.find(&ItemRow::ItemId, itemId) : nullptr;
}

const std::vector<ItemRow>& getAllResBuffCfg() {
    return TcItemResBuff.rows();
}

const std::vector<ItemRow>& getAllFightBuffCfg() {
    return TcItemFightBuff.rows();
}

// Walks the tab's types in their table order and, for each, the whole goods table. If the tab
// lists types A and B and the goods are of types B, A, B, the result is A, B, B. Goods need an
// IsShow of exactly 1.
std::vector<Ref<const ShopGoodsRow>> getShopTabItemList(int tabId) {
    std::vector<Ref<const ShopGoodsRow>> onSale;
    for (const auto& type : TcItemType.findAll(&ItemTypeRow::ShowTabId, tabId)) {
        for (const auto& goods : TcShopGoods) {
            // The entry refers to the row inside TcShopGoods, which the loop's reference makes
            // possible; a copied loop variable would be gone after its turn.
            if (goods.ItemType == type->ItemType && goods.IsShow == 1) onSale.emplace_back(&goods);
        }
    }
    return onSale;
}

// The optional keeps a cost of 0 apart from a level without a row.
std::optional<std::int64_t> getSpyCostGold(int level) {
    const auto row = TcSpyCost.at(level);
    if (!row) return {};
    return row->Cost;
}

}  // namespace logicMod
