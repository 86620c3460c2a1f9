-- What the characters say, by the dialogue ids of worldNpcConfig.
local dialogues = {}
for id, character in ipairs(require("config.world.characters")) do
    for place, line in ipairs(character[3]) do
        dialogues[id * 10 + place] = { Dialogue = line }
    end
end
return dialogues
