-- Welfare activities. A step of `ConfigData` is its target and the progress from which it is listed.
local goods = require("config.design.goods")
local rows = require("config.design.rows")

local function steps(targets)
    return rows.range(1, #targets, function(step)
        return { targets[step], 0 }
    end)
end

local function stepAwards(resourceItem, speedItem)
    return rows.range(1, 7, function(step)
        return { goods.ingots(20 * step), goods.value(resourceItem, step), goods.speed(speedItem, 2 * step) }
    end)
end

local FIRST_RECHARGE = { { 503, 3, 2 }, { 502, 25, 1 }, { 501, 17, 50 }, { 2, 1, 1 }, { 8, 5, 1 }, { 3, 1, 1 } }
local POWER_TARGETS = { 2000, 5000, 10000, 20000, 40000, 70000, 120000 }

return rows.of({ "Id", "Type", "Name", "Comment", "ConfigData", "AwardList" }, {
    { "1", 1, "首充礼", "首充测试", {}, FIRST_RECHARGE },
    { "2", 5, "城主进阶七天福利", "升级城主等级测试", steps({ 2, 4, 7, 10, 13, 16, 20 }), stepAwards(10, 3) },
    { "3", 6, "试炼通关七天福利", "试炼通关测试", steps({ 14, 28, 42, 56, 70, 84, 98 }), stepAwards(11, 9) },
    { "4", 7, "战力提升七天福利", "战力测试", steps(POWER_TARGETS), stepAwards(4, 11) },
    { "5", 8, "正殿升级七天福利", "正殿等级测试", steps({ 3, 5, 8, 11, 14, 17, 20 }), stepAwards(3, 5) },
}, { Status = 1, StartTime = "2016-05-30 00:00:00", EndTime = "2017-06-30 00:00:00" })
