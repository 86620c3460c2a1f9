-- Counter rules. Rule n is the attack rule of class n, rule 4 + n its defence rule; both are aimed
-- at the class that it counters.
local troops = require("config.design.troops")

local COUNTERED_JOB = { 4, 1, 2, 3 }

local rules = {}
local function addRules(kind, points, text)
    for _, job in ipairs(COUNTERED_JOB) do
        rules[#rules + 1] = {
            RestrainId = #rules + 1,
            PropNameList = { "Job" },
            PropValueList = { job },
            K = kind,
            V = points,
            Comment = text:format(troops.jobNames[job], points),
        }
    end
end
addRules("Damage", 20, "对%s的伤害增加%d%%")
addRules("Protect", 10, "受到%s的伤害减少%d%%")
return rules
