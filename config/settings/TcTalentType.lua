-- The table that holds each kind of active skill.
local rows = require("config.design.rows")

return rows.of({ "TalentType", "CfgTable" }, {
    { 1, "TcAllianceSkill" },
    { 2, "TcPersonalSkill" },
    { 3, "TcTempSkill" },
}, { KeyName = "Id" })
