-- The characters met in the world's buildings. A dialogue's id is ten times its speaker's, plus its place.
local npcs = {}
for id, character in ipairs(require("config.world.characters")) do
    local name, desc, lines = table.unpack(character)
    local content = {}
    for place in ipairs(lines) do
        content[place] = id * 10 + place
    end
    npcs[id] = { Name = name, ImgId = id, Desc = desc, IsAppear = 1, Content = content }
end
return npcs
