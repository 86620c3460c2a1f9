-- Turns the drawings of the dungeon layouts into layers keyed by cell. A drawing has a line for each row, with a
-- number or ".." for each column.
local layers = { size = 20 }

-- Calls `valueOf` with each number, column by column, and files the results under their cells.
local function layer(drawing, valueOf)
    local cells = {}
    for cell in drawing:gmatch("%S+") do
        cells[#cells + 1] = cell
    end
    assert(#cells == layers.size * layers.size, "a drawing must fill the map")

    local entries = {}
    for x = 1, layers.size do
        for y = 1, layers.size do
            local number = tonumber(cells[(y - 1) * layers.size + x])
            entries[("x%dy%d"):format(x, y)] = number and valueOf(number)
        end
    end
    return entries
end

function layers.terrain(drawing)
    return layer(drawing, function(tile)
        return tile .. ",1"
    end)
end

function layers.decorate(drawing)
    return layer(drawing, function(id)
        return id
    end)
end

-- The static objects carry running numbers, which go on from one layout to the next.
function layers.resource(firstNumber, drawing)
    local number = firstNumber - 1
    return layer(drawing, function(picture)
        number = number + 1
        return ("%d,0,13,%d,0,"):format(number, picture)
    end)
end

return layers
