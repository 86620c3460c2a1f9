-- Every pet kind in every quality, numbered from 1; a pet and its pieces share that number.
local NAMES = {
    "灵狐", "雪貂", "神雕", "白猿", "玄龟", "冰蚕", "朱蛤", "赤蟒", "金鹿", "白虎", "火凤", "青龙", "麒麟",
}
local QUALITIES = 6

local beasts = {}
for quality = 1, QUALITIES do
    for kind, name in ipairs(NAMES) do
        beasts[#beasts + 1] = { id = #beasts + 1, kind = kind, quality = quality, name = name }
    end
end
return beasts
