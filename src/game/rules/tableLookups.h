#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/goods.h"
#include "game/rules/growthTables.h"
#include "game/rules/itemTables.h"
#include "game/rules/techTables.h"
#include "game/rules/troopTables.h"

/// The rules library: plain functions over the player's data and the design tables, without a state of their own.
/// Here are the clock and the look-ups in the design tables; a key without a row gives an empty result.
namespace logicMod {

/// The server's time in whole seconds.
std::int64_t getNowServerTime();

Ref<const RoleUpgradeRow> getRoleUpgradeCfg(int level);
Ref<const ReputationUpgradeRow> getReputationCfg(int level);
Ref<const PathLevelRow> getRoleWudaoCfg(int level);

/// All levels of a technique, so as many as its highest level.
const std::vector<TechLevelRow>& getTcTechLevel(int techId);
Ref<const TechLevelRow> getTcTechLevel(int techId, int level);

Ref<const DiscipleRow> getDiscipleCfg(int discipleType);
Ref<const DiscipleJobRow> getDiscipleJobCfg(int job);
Ref<const RestrainRow> getRestrainCfg(int restrainId);
Ref<const HaloRow> getHaloCfg(int haloId);
Ref<const BattleSkillRow> getSkillCfg(int skillId);
std::vector<Ref<const DiscipleRow>> getAbilityLevelDisciple(int tier);
/// At least 1.
int getDiscipleMaxAbilityLevel();

enum class BuffItemKind { res, fight };

Ref<const ItemFactoryRow> getItemInFactoryCfg(enums::goodsType type, int itemId);
Ref<const ItemRow> getItemBuffCfg(int itemId, BuffItemKind kind = BuffItemKind::res);
Ref<const ItemRow> getSpecCfg(const std::string& englishName);
/// Empty unless the type is that of the speed-up items.
Ref<const ItemRow> getSpeedItmeCfg(enums::goodsType type, int itemId);
const std::vector<ItemRow>& getAllResBuffCfg();
const std::vector<ItemRow>& getAllFightBuffCfg();

/// The goods on sale on a tab of the shop, grouped by type.
std::vector<Ref<const ShopGoodsRow>> getShopTabItemList(int tabId);

/// What it costs to spy on a point of that level.
std::optional<std::int64_t> getSpyCostGold(int level);

}  // namespace logicMod
