local flags = {}

local function offer(price, ids)
    for _, id in ipairs(ids) do
        flags[#flags + 1] = { FlagId = id, FlagPrice = price }
    end
end

offer(0, { 1 })
offer(500, { 2, 3, 4, 5, 7, 8, 9, 10, 12, 13 })
offer(2000, { 14, 15, 16, 17, 18 })
return flags
