-- Lays out the research and talent trees.
local tree = {}

local CENTRE_X = 320
local TOP_Y = 90
local ROW_HEIGHT = 200
local SPACING = { 0, 290, 200, 145 } -- between the nodes of a row, by their number

-- Between rows of equal width each node hangs on the one above it; otherwise on those nearest to it,
-- and so that every node of the upper row leads somewhere.
local function parentsOf(node, row, above)
    local function nearest(to, candidates)
        local least = math.huge
        for _, candidate in ipairs(candidates) do
            least = math.min(least, math.abs(candidate.x - to.x))
        end
        return least
    end
    local parents = {}
    for _, candidate in ipairs(above) do
        local distance = math.abs(candidate.x - node.x)
        if distance == nearest(node, above) or distance == nearest(candidate, row) then
            parents[#parents + 1] = candidate
        end
    end
    return parents
end

local function placeRow(lines, mainType, level, numbers)
    local row = {}
    for index, line in ipairs(lines) do
        row[index] = {
            id = numbers(line),
            mainType = mainType,
            level = level,
            x = CENTRE_X + (2 * index - #lines - 1) * SPACING[#lines] // 2,
            y = TOP_Y + (level - 1) * ROW_HEIGHT,
            name = line[1],
            text = line[2],
            buff = line[3],
            gain = line[4],
            maxLevel = line[5],
            picture = line[6] or line[3],
        }
    end
    return row
end

-- The nodes of all trees, numbered from 1. A tree is a list of rows, and a row a list of lines:
-- name, text, buff, gain per level, number of levels and, where it is not the buff's, the picture.
-- Lines marked `later` joined the trees after the others: they are numbered after all of them, so that the
-- numbers which the players' records hold stay the same.
function tree.nodes(trees)
    local earlier = 0
    for _, lineRows in ipairs(trees) do
        for _, lines in ipairs(lineRows) do
            for _, line in ipairs(lines) do
                earlier = earlier + (line.later and 0 or 1)
            end
        end
    end
    local taken = { earlier = 0, later = earlier }
    local numbers = function(line)
        local kind = line.later and "later" or "earlier"
        taken[kind] = taken[kind] + 1
        return taken[kind]
    end
    local nodes = {}
    for mainType, lineRows in ipairs(trees) do
        local above = {}
        for level, lines in ipairs(lineRows) do
            local row = placeRow(lines, mainType, level, numbers)
            for _, node in ipairs(row) do
                node.parents = parentsOf(node, row, above)
                nodes[node.id] = node
            end
            above = row
        end
    end
    return nodes
end

function tree.parentIds(node)
    local ids = {}
    for index, parent in ipairs(node.parents) do
        ids[index] = parent.id
    end
    return ids
end

return tree
