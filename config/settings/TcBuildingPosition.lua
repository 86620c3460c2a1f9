-- The plots of the home map, keyed by their number as text.
local plots = {}

local function open(hallLevel, positions)
    for _, position in ipairs(positions) do
        plots[tostring(position)] = { Position = position, UnlockHomeLevel = hallLevel, UnlockRoleLevel = 0 }
    end
end

open(0, { 101, 104, 105, 109, 110, 112, 113 })
open(1, { 102, 103, 114 })
open(2, { 106, 108, 115 })
open(3, { 116, 118 })
open(4, { 107, 117 })
open(10, { 200 })

open(1, { 201, 202, 203, 204, 205, 206, 207, 208, 209, 210 })
open(5, { 211, 212, 213, 214, 215 })
open(7, { 216, 217, 218, 219, 220 })
open(12, { 221, 222, 223, 224, 225 })
open(20, { 226, 227, 228, 229, 230 })
open(25, { 231, 232, 233, 234, 235 })

return plots
