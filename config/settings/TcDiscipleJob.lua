local rows = require("config.design.rows")

return rows.of({ "JobType", "JobName", "AtkName" }, {
    { 1, "力士", "力士攻击" },
    { 2, "刺客", "刺客攻击" },
    { 3, "剑客", "剑客攻击" },
    { 4, "毒师", "毒师攻击" },
})
