-- The levels of the alliance technologies. Technology 1 is the alliance's own level.
local curve = require("config.design.curve")
local rows = require("config.design.rows")
local technologies = require("config.settings.TcAllianceTech")

local FLAT, PERCENT = 1, 2
local TOP_LEVEL = technologies[1].MaxLevel

local allianceExp = curve.growing(
    { 0, 220, 350, 1300, 2700, 5800, 12000, 24000, 39000, 55000, 72000, 91000, 110000 },
    { { TOP_LEVEL, 1.2 } }
)

-- By technology: the effect, its gain per level, and the alliance level that opens the first level.
local EFFECTS = rows.of({ "name", "kind", "gain", "opens" }, {
    { "AllianceLevel", FLAT, 2, 1 },
    { "OfficeView", FLAT, 1, 1 },
    { "AllianceHelp", FLAT, 4, 1 },
    { "MysteryDamage", PERCENT, 2, 1 },
    { "ArmyLoad", PERCENT, 3, 2 },
    { "DefendMarchSpeed", PERCENT, 4, 1 },
    { "AllnDefendArmyNum", FLAT, 1, 4 },
    { "StoreProtect", PERCENT, 5, 5 },
    { "ArmyArmor", PERCENT, 1, 6 },
    { "ArmyPrecision", PERCENT, 1, 6 },
    { "ArmyStrike", PERCENT, 1, 6 },
    { "ArmyDodge", PERCENT, 1, 6 },
    { "ArmyArmor", PERCENT, 1, 4 },
    { "ArmyPrecision", PERCENT, 1, 3 },
    { "ArmyStrike", PERCENT, 1, 3 },
    { "ArmyDodge", PERCENT, 1, 2 },
})
local FOUNDING_MEMBERS = 20

local levels = {}
for _, technology in ipairs(technologies) do
    local effect = EFFECTS[technology.Id]
    local isAllianceLevel = technology.Id == 1
    for level = 1, technology.MaxLevel do
        local needed = isAllianceLevel and 1 or math.min(effect.opens + level - 1, TOP_LEVEL)
        rows.append(levels, {
            TechId = technology.Id,
            Level = level,
            UpgradeExp = isAllianceLevel and allianceExp(level) or curve.neat(100 + allianceExp(needed) / 4),
            UnlockCond = { Level = needed },
            BuffType = effect.kind,
            BuffName = effect.name,
            BuffValue = isAllianceLevel and FOUNDING_MEMBERS + effect.gain * (level - 1) or effect.gain * level,
        })
    end
end
return levels
