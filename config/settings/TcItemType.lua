-- The table and key column that describe each kind of item, in the order of the bag and the shop.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local HIDDEN, RESOURCES, BATTLE, CHESTS, OTHERS = 0, 1, 2, 3, 4

return rows.of({ "ItemType", "CfgTable", "KeyName", "ShowTabId" }, {
    { goods.VALUE_ITEM, "TcItemNumeric", "ItemId", RESOURCES },
    { goods.RES_BUFF_ITEM, "TcItemResBuff", "ItemId", RESOURCES },
    { goods.FIGHT_BUFF_ITEM, "TcItemFightBuff", "ItemId", BATTLE },
    { goods.SPEED_ITEM, "TcItemAccelerate", "ItemId", BATTLE },
    { goods.BOX_ITEM, "TcItemBox", "ItemId", CHESTS },
    { goods.TASK_ITEM, "TcItemTask", "ItemId", CHESTS },
    { goods.BUSINESS_ITEM, "TcItemBusiness", "ItemId", CHESTS },
    { goods.SKILL_BOOK, "TcItemSkillBook", "Id", CHESTS },
    { goods.SPECIAL_ITEM, "TcItemSpecial", "ItemId", OTHERS },
    { goods.VIP_ITEM, "TcItemVipActive", "ItemId", OTHERS },
    { goods.CHARGE_FLAG, "TcItemChargeFlag", "ItemId", OTHERS },
    { goods.BOOZE_ITEM, "TcItemBooze", "ItemId", OTHERS },
    { goods.SKILL_PIECES, "TcItemChip", "Id", OTHERS },
    { goods.PIECES, "TcLostSkillPieces", "PieceId", OTHERS },
    { goods.PERSONALSKILL, "TcPersonalSkill", "Id", HIDDEN },
    { goods.PET, "TcSpiritBeast", "Id", HIDDEN },
    { goods.PET_PIECES, "TcItemSpiritBeastPiece", "ItemId", HIDDEN },
    { goods.PET_EXP_ITEM, "TcItemSpiritBeastExp", "ItemId", HIDDEN },
    { goods.PET_PELLET, "TcItemSpiritBeastPellet", "ItemId", HIDDEN },
})
