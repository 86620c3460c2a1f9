-- Items with a rule of their own. Those with `CanUse` 0 are spent by the screen that needs them.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

return rows.of({ "ItemId", "ItemEName", "ItemName", "ItemLv", "Price", "CanUse", "BatchUse", "Comment" }, {
    { 1, "MoveBaseItem", "随机迁城令", 3, 200, 1, 0, "将主城迁往江湖中随机的一处空地" },
    { 2, "HighMoveBaseItem", "高级迁城令", 4, 500, 0, 0, "在江湖地图中选择空地，将主城迁往该处" },
    { 3, "FactoryToken", "天机令", 2, 50, 0, 0, "在天机坊制作道具的凭证" },
    { 4, "RepairItem", "石材", 1, 1, 0, 0, "用于修复城门、守护兽和哨塔，每个恢复1点耐久" },
    { 5, "RecallItem", "召回令", 2, 50, 0, 0, "召回一支正在行军的部队" },
    { 6, "RenameItem", "改名帖", 3, 200, 1, 0, "使用后可更改城主的名字" },
    { 7, "ChangeHeadItem", "拜师帖", 3, 200, 1, 0, "使用后可改投其他门派" },
    { 8, "SkillPouch", "锦囊", 3, 0, 0, 0, "高人所赠的锦囊，内藏用兵妙计" },
    { 9, "AllianceDonateItem", "联盟建设令", 3, 0, 1, 1, "捐献给联盟，增加科技经验，并获得贡献和银票" },
    { 10, "LootItem", "劫镖令", 3, 50, 0, 0, "用于劫取指定城主的镖车" },
    { 11, "RaidItem", "奇袭令", 3, 20, 0, 0, "在争霸中对山庄发动奇袭" },
    { 12, "ReinforceItem", "增援令", 3, 50, 0, 0, "在争霸中增援己方的山庄" },
    { 13, "AccuseItem", "弹劾令", 3, 20, 0, 0, "在争霸中弹劾山庄的占领者" },
    { 14, "ResetSkillItem", "洗髓丹", 4, 0, 0, 0, "伐毛洗髓的灵丹，江湖中难得一见" },
    { 15, "BeastCallItem", "唤灵符", 4, 200, 0, 0, "在灵兽堂召唤灵兽" },
}, function(row)
    return rows.extend(goods.alliancePrices(row.Price), { Id = row.ItemId })
end)
