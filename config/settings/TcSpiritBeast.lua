-- Pets, by kind and quality. The six attributes are attack, health, precision, dodge, strike and
-- armor; each kind excels in one of them.
local beasts = require("config.design.beasts")
local rows = require("config.design.rows")

local ATTRIBUTES = 6

local function attributes(beast, usual, best)
    return rows.range(1, ATTRIBUTES, function(index)
        return index == (beast.kind - 1) % ATTRIBUTES + 1 and best or usual
    end)
end

local pets = {}
for id, beast in ipairs(beasts) do
    pets[id] = {
        Id = id,
        BeastType = beast.kind,
        QualityLevel = beast.quality,
        Name = beast.name,
        Comment = "上阵后可提升侍卫的属性",
        InitialAttribute = attributes(beast, 10, 15),
        InitialAttributeRatio = attributes(beast, 1, 1.5),
        OfferClassExp = 10 * beast.quality * beast.quality,
        InitialClass = 1,
        InitialRank = 1,
        InitialLevel = 1,
        ImageId = beast.kind,
    }
end
return pets
