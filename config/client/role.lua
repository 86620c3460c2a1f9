return {
    regionName = { "少林", "武当", "峨眉", "古墓", "丐帮", "华山", "五毒", "明教" },
    -- By title id: x and y offset and, optionally, x and y scale. Title pictures are centred as they are.
    titleOffSet = {},
}
