-- The rights of the five ranks, from the leader (1) to the plain member (5).
local rows = require("config.design.rows")

local RIGHTS = {
    ChangeOutNotice = { 1, 1, 0, 0, 0 },
    ChangeInNotice = { 1, 1, 0, 0, 0 },
    ChangeShortName = { 1, 1, 0, 0, 0 },
    ChangeFlag = { 1, 1, 0, 0, 0 },
    ChangeApplySetting = { 1, 1, 0, 0, 0 },
    ChangeRecommend = { 1, 0, 0, 0, 0 },
    AdmitApply = { 1, 1, 0, 0, 0 },
    InviteEnter = { 1, 1, 0, 0, 0 },
    PromoteMember = { 1, 1, 0, 0, 0 },
    DemoteMember = { 1, 1, 0, 0, 0 },
    KickOutMember = { 1, 1, 0, 0, 0 },
    SetOffice = { 1, 1, 0, 0, 0 },
    RemoveOffice = { 1, 1, 0, 0, 0 },
    UpStage = { 1, 1, 0, 0, 0 },
    StaffManager = { 1, 1, 0, 0, 0 },
    DemiseLeader = { 1, 0, 0, 0, 0 },
    DismissAlliance = { 1, 0, 0, 0, 0 },
    QuitAlliance = { 0, 1, 1, 1, 1 },
    VoteOutLeader = { 0, 1, 0, 0, 0 },
    RecommendSelf = { 0, 0, 1, 1, 1 },
}

return rows.range(1, 5, function(rank)
    local row = { AuthLv = rank }
    for right, holders in pairs(RIGHTS) do
        row[right] = holders[rank]
    end
    return row
end)
