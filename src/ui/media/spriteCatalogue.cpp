/*
 * Lists the sprite animations of the game: which sheet or picture each one uses, which frames in
 * which order, how long they take and how often they repeat. Plain entries come from a table, and
 * families with a regular naming scheme are generated by the `add` functions; `buildCatalogue`
 * merges both into one map on first use. Pets and animated texts stay outside the map, and their
 * configurations are put together on request. Frame names are only formed here, as prefix and
 * numbers; the pictures are looked up when a sprite is created.
 */
#include "ui/media/spriteCatalogue.h"

namespace sprNewMod {
namespace {

using Catalogue = std::map<std::string, SpriteCfg, std::less<>>;
using Numbers = std::vector<int>;

// Includes both ends and counts down when `last` is the smaller: range(12, 1) gives 12, 11 and so
// on to 1, and range(5, 5) gives just 5.
Numbers range(int first, int last) {
    Numbers numbers{first};
    while (numbers.back() != last) numbers.push_back(numbers.back() + (last > first ? 1 : -1));
    return numbers;
}

Numbers operator+(Numbers front, const Numbers& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

/// The last frame takes two time slots.
Numbers held(int count) {
    // For example, held(5) gives 1, 2, 3, 4, 5, 5: six slots for five pictures.
    return range(1, count) + Numbers{count};
}

// Loop counts, where 0 stands for no end.
constexpr int endless = 0;
constexpr int once = 1;
constexpr int twice = 2;
/// As a prefix: the frames are named after the entry.
constexpr const char* own = nullptr;

/// An entry whose one sequence is called "all".
struct Simple {
    // Plain pointers rather than strings, so that `own` can be told apart as null.
    const char* name;
    const char* prefix;
    Numbers numbers;
    Millis time;
    int loopCount = endless;
};

// Keyed by sheet. A row without a loop count repeats endlessly. The table is filled during static
// initialisation, so `catalogue` must not be called from another file's static initialiser, which
// might run earlier.
const std::map<std::string, std::vector<Simple>> simpleEntries = {
    {"battle_effect",
     {
         {"ls_attack", "ls_attack_", held(5), 500ms, once},
         {"ck_attack", "ck_attack_", held(8), 800ms, once},
         {"jk_attack", "jk_attack_", held(9), 900ms, once},
     }},
    {"sprite",
     {
         {"bandit", own, range(1, 4), 1500ms},
         {"robber", own, range(1, 4), 1500ms},
         {"paladin", own, range(1, 4), 1500ms},
         {"small_paladin", own, range(1, 4), 1500ms},
         {"warrior", own, range(1, 4), 1500ms},
         {"western_warrior", own, range(1, 4), 1500ms},
         {"world_battle", "fight", range(1, 5), 600ms},
         {"home_man", own, range(1, 10), 1200ms},
         {"home_man2", "home_walk_man", range(1, 10), 1200ms},
         {"home_fish", own, range(1, 4), 800ms},
     }},
    {"sprite2",
     {
         {"eagle", own, range(1, 5), 800ms},
         {"flag", own, range(1, 5), 800ms},
         {"colorline", own, range(1, 8), 1000ms},
         {"wave_small", own, range(1, 6), 2600ms},
         {"wave_mid", own, range(1, 6), 2600ms},
         {"wave_big", own, range(1, 6), 2600ms},
         {"fall", own, range(1, 6), 800ms},
         {"falls_small", own, range(1, 6), 800ms},
         {"leaf1", "leaf1_", range(1, 6), 2000ms},
         {"leaf2", "leaf2_", range(1, 6), 2000ms},
         {"leaf3", "leaf3_", range(1, 6), 1500ms},
         {"leaf4", "leaf4_", range(1, 6), 1500ms},
         {"reed_small", "reed_small_", range(1, 4), 1500ms},
         {"reed_middle", "reed_middle_", range(1, 4), 1500ms},
         {"reed_big", "reed_big_", range(1, 4), 1500ms},
         {"freespeedup", "shine", range(1, 5), 1000ms},
         {"reputation_progressbar_effect", own, held(6), 1000ms, once},
         {"city_fire", "world_fire", range(1, 5), 800ms},
         {"city_smoke", "world_smoke", range(1, 6), 1200ms},
         {"inside_fire", own, range(1, 5), 1000ms},
         {"world_collect_flash", "collect_flash", range(1, 6), 1800ms},
         {"hospital_cure", "cure", range(1, 15), 1500ms},
         {"buildingLvUpEffect", "build_lv_up_effect", range(1, 13), 600ms, once},
         {"studyingEffect", "studying_effect", range(1, 15), 1500ms},
         {"yanwuchangFlag", own, range(1, 8), 1500ms},
         {"yanwuchangFlagShadow", own, range(1, 8), 1500ms},
         {"wolfFlag_effect", "flag_wolf_effect", range(1, 15), 2500ms},
         {"ship_wave", "ship_wave_", range(1, 6), 4000ms},
         {"award_box_light", own, range(1, 8), 1350ms},
         {"starup", "starup_", range(1, 14), 1500ms},
         {"hegemony_dragon_fire", "hegemony_dragon_fire_", range(1, 19), 2000ms},
     }},
    {"sprite3",
     {
         {"enemy_come", own, range(1, 12), 900ms},
         {"enter_alliance", "enter_alliance_", range(1, 8), 900ms},
         {"box_light", "box_light_", range(1, 8), 900ms},
         {"activity_award_effect", "activity_award_effect_", range(1, 16), 900ms},
         {"activity_award_circle_effect", "activity_award_effect_circle_", range(1, 16), 900ms},
         {"enemy_come_light", own, range(1, 8), 900ms},
         {"city_fireIcon", "city_fire", range(1, 11), 2000ms},
         {"current_location", "current_location_", range(1, 8), 1000ms},
         {"competition_drum_hit", "competition_drum_hit_", range(1, 6), 600ms},
         {"dungeon_enemy_all_die", own, range(1, 6), 600ms},
         {"dungeon_friend_all_die", own, range(1, 6), 600ms},
         {"dungeon_flag", own, range(1, 6), 600ms},
         {"level_up_effect", own, held(7), 1200ms, once},
         {"sign_in_effect", "sign_in_effect_", range(1, 8), 1200ms},
         {"destroy_flag", own, range(1, 8), 1000ms},
         {"hammer_hit", "hammer_hit_", held(21), 1100ms, once},
     }},
    {"sprite4",
     {
         {"world_atk_effect", own, range(1, 20), 2000ms},
         {"curse_effect", "curse_enemy", range(1, 7), 800ms, twice},
         {"be_curse_effect", "be_curse", range(1, 7), 800ms},
         {"wudao_lv_up_icon_effect", "wudao_lvup_icon_effect_", held(15), 600ms, once},
         {"wudao_lv_up_text_effect", "wudao_lvup_text_light_", held(6), 500ms, once},
         {"enemy_come_fire", "enemy_come_fire_", range(1, 7), 500ms},
         {"mystery_win_flag", own, range(1, 6), 500ms},
         {"studying_effect_orange", own, range(1, 15), 1500ms},
         {"trials_9_bottom", "trials_9_bottom_", range(1, 3), 300ms},
         {"trials_unlock_light", own, held(9), 500ms, once},
         {"hegemony_eye_light", "dragon_eye_light_", range(1, 10), 800ms},
     }},
    {"sprite5",
     {
         {"hegemony_trans", "hegemony_trans_", range(1, 10), 1250ms, once},
         {"world_boss_skill_atk", "world_boss_skill_atk_", held(6), 600ms, once},
         {"pet_call_icon_effect", "pet_item_", held(16), 600ms, once},
         {"icon_gather", "icon_gather_", held(5), 400ms, once},
         {"pet_level_up", "leveup_", held(6), 1200ms, once},
         {"pet_up_boom", "pet_up_boom_", held(7), 500ms, once},
     }},
    {"sprite_role2",
     {
         {"hufa", own, range(1, 4), 1500ms},
         {"kuilei", own, range(1, 4), 1500ms},
         {"louluo", own, range(1, 4), 1500ms},
         {"sanren", own, range(1, 4), 1500ms},
         {"shashou", own, range(1, 4), 1500ms},
         {"wunv", own, range(1, 4), 1500ms},
         {"nanwu", own, range(1, 4), 1500ms},
         {"meiying", own, range(1, 4), 1500ms},
         {"jishi", own, range(1, 4), 1500ms},
         {"luocha", own, range(1, 4), 1500ms},
         {"home_man3", "home_man_3_", range(1, 10), 1200ms},
     }},
    {"flag",
     {
         {"phoenixFlag_effect", "flag_phoenix_effect_3_", range(1, 15), 2250ms},
         {"lianpu", "lianpu_", range(1, 16), 2250ms},
         {"mijing", "mijing_", range(1, 16), 2250ms},
     }},
    {"sprite_login",
     {
         {"btn_login", "start_", range(1, 15), 1950ms},
         {"headEffect", "toplight_", range(1, 9), 1125ms},
         {"fazhenEffect", "fazhen_", range(1, 12) + range(12, 1), 3000ms},
     }},
    {"sprite_carriage2", {{"express_rob_man", "express_rob_man_", range(1, 10), 400ms}}},
    {"num", {{"scene_loading_num", "scene_loading_", range(0, 9), 500ms}}},
    {"title", {{"title_100", "title_100_", range(1, 20), 3000ms}}},
};

void addEmoticons(Catalogue& entries) {
    const std::map<std::string, int> frameCounts = {
        {"amazed", 2},    {"anger", 2},      {"cry", 7},       {"giddy", 2},   {"happy", 2},  {"psycholagny", 10},
        {"rage", 3},      {"sad", 8},        {"scorn", 9},     {"smirk", 6},   {"weep", 4},   {"fist_grip", 4},
        {"disdain", 4},   {"smoke", 20},     {"handclap", 12}, {"confuse", 6}, {"lovely", 3}, {"sweat", 10},
        {"praise", 10},   {"kiss", 2},       {"beg", 3},       {"victory", 2}, {"sigh", 11},  {"titter", 2},
        {"grievance", 8}, {"speechless", 8}, {"hush", 10},     {"doubt", 6},   {"bye", 4},    {"mad", 9},
    };
    for (const auto& [word, count] : frameCounts) {
        // The frames of this one word carry a longer prefix, while its entry keeps the plain name.
        const std::string prefix = word == "psycholagny" ? word + "_copy" : word;
        // Time grows with the number of frames, so the faces move at the same pace: 20 frames take
        // 3000 ms. The exception has 7 frames and would otherwise get 1050 ms.
        const Millis time = word == "cry" ? 1000ms : count * 150ms;
        entries["expression_" + word] = {"sprite_expr", {{"all", prefix, range(1, count), time}}};
    }
}

/// The directions that a figure lacks are mirror images of those that it has.
void addWorldFigures(Catalogue& entries) {
    // The first call for a name creates its entry and later calls append a direction to it. The
    // name is also the frame prefix, so the directions of a figure share one run of numbers.
    // Adding the same direction twice would leave two sequences with one name.
    const auto add = [&](const std::string& name, const std::string& direction, Numbers numbers, Millis time = 800ms) {
        entries[name].source = "sprite";
        entries[name].sequenceData.push_back({direction, name, std::move(numbers), time});
    };
    // Six frames for each direction, numbered straight on: "left_up" begins at world_horse7. This
    // figure has "right" where the others below have "left".
    add("world_horse", "left_down", range(1, 6));
    add("world_horse", "left_up", range(7, 12));
    add("world_horse", "right", range(13, 18));
    add("world_horse", "up", range(19, 24));
    add("world_horse", "down", range(25, 30));

    add("world_carriage", "up", range(1, 6));
    add("world_carriage", "down", range(7, 12));
    add("world_carriage", "left", range(13, 18));
    add("world_carriage", "left_up", range(19, 24));
    add("world_carriage", "right_down", range(25, 30));

    // "down" has eight frames and the other directions seven, all within the same 800 ms.
    add("world_man", "up", range(1, 7));
    add("world_man", "down", range(8, 15));
    add("world_man", "left", range(16, 22));
    add("world_man", "left_up", range(23, 29));
    add("world_man", "left_down", range(30, 36));

    // Two wing beats, then the frame after `last` held for seven slots: (1, 6) gives 1 to 6 twice
    // and then 7 seven times, 19 slots in all. The parentheses in `Numbers(7, last + 1)` matter,
    // as braces would make a list of two numbers.
    const auto flapAndGlide = [](int first, int last) {
        return range(first, last) + range(first, last) + Numbers(7, last + 1);
    };
    // The shadow uses the same numbers and times as the bird, so the two stay in step when started
    // together.
    for (const char* eagle : {"world_eagle", "world_eagle_shadow"}) {
        add(eagle, "up", flapAndGlide(1, 6), 2000ms);
        add(eagle, "down", flapAndGlide(8, 13), 2000ms);
        add(eagle, "left", flapAndGlide(15, 20), 2000ms);
        // One frame fewer per beat makes 17 slots instead of 19, hence the shorter time for nearly
        // the same pace.
        add(eagle, "left_up", flapAndGlide(22, 26), 1800ms);
        // Here the glide picture is the first frame, 28, not the one after the beat, so the helper
        // does not fit. The slots are 7 + 6 + 6, again 19.
        add(eagle, "left_down", range(28, 34) + range(29, 34) + Numbers(6, 28), 2000ms);
    }
}

void addCarts(Catalogue& entries) {
    for (int cart = 1; cart <= 5; ++cart) {
        const auto name = fmt::format("express_carriage_{}", cart);
        // Cart 5 is on the second sheet. Standing is a single picture whose number is that of the
        // cart, so cart 3 shows "express_carriage_stand_3".
        entries[name] = {
            cart < 5 ? "sprite_carriage" : "sprite_carriage2",
            {{"go", name + "_", range(1, 10), 800ms}, {"stand", "express_carriage_stand_", {cart}, 800ms}}};
    }
}

void addWorldBosses(Catalogue& entries) {
    for (int boss = 1; boss <= 5; ++boss) {
        // The first boss's sheet has no number in its name; the others do. Frame counts differ as
        // well: bosses 1 and 2 stand by with 10 frames and the rest with 11, and boss 2 attacks
        // with 12 where the others have 11.
        entries[fmt::format("world_boss_{}", boss)] = {
            boss == 1 ? "sprite_world_boss" : fmt::format("sprite_world_boss{}", boss),
            {{"standBy", fmt::format("world_boss_stand_by_{}_", boss), range(1, boss <= 2 ? 10 : 11), 1600ms},
             {"attack", fmt::format("world_boss_atk_{}_", boss), held(boss == 2 ? 12 : 11), 800ms, once}}};
    }
}

Catalogue buildCatalogue() {
    // Entries that the simple table cannot express. The first two cut a loose picture into cells
    // of the given size, so their prefix is empty; "light_rect" has a second sequence that leaves
    // out the first three frames.
    Catalogue entries = {
        {"ds_attack1",
         {"assets/unpack/sprites/fight/ds_attack1.png", {{"all", "", range(1, 9), 800ms, once}}, {166, 216}}},
        {"ds_charge1", {"assets/unpack/sprites/fight/xuli_1.png", {{"all", "", held(10), 1000ms, once}}, {350, 350}}},
        {"light_rect",
         {"sprite2", {{"all", "light_rect_", range(1, 16), 1500ms}, {"some", "light_rect_", range(4, 16), 1500ms}}}},
    };
    // Assignment replaces an entry of the same name, so a name used under two sheets would keep
    // only the one from the sheet that sorts last.
    for (const auto& [sheet, list] : simpleEntries) {
        for (const auto& [name, prefix, numbers, time, loopCount] : list) {
            // Compares pointers, not text: only a null prefix is replaced by the name.
            entries[name] = {sheet, {{"all", prefix == own ? name : prefix, numbers, time, loopCount}}};
        }
    }
    addEmoticons(entries);
    // Appends to what is already there, so the names of the figures must not occur in the entries
    // above, or their sequences would be mixed.
    addWorldFigures(entries);
    addCarts(entries);
    addWorldBosses(entries);
    return entries;
}

}  // namespace

// Built on the first call and constant afterwards, which keeps pointers to its entries valid for
// the rest of the run.
const Catalogue& catalogue() {
    static const Catalogue entries = buildCatalogue();
    return entries;
}

// Null for an unknown name, which `sequencesOf` takes as an animated text. The pointer leads into
// the catalogue and is not a copy.
Ref<const SpriteCfg> getSpriteCfg(std::string_view name) {
    const auto found = catalogue().find(name);
    return found == catalogue().end() ? nullptr : &found->second;
}

// Made anew on each call. The time follows the frame count at 100 ms per frame: 5 frames take 500
// ms and 11 take 1100 ms. Types above 10 are on the second sheet, and a new type needs its count
// added to the array.
SpriteCfg petCfg(int petTypeId) {
    constexpr std::array frameCounts{5, 5, 5, 8, 8, 8, 10, 10, 10, 11, 10, 10, 10};
    const int count = nth(frameCounts, petTypeId, 1);
    return {petTypeId <= 10 ? "sprite_pet" : "sprite_pet2",
            {{"", fmt::format("pet_{}_", petTypeId), range(1, count), count * 100ms}}};
}

// Accepts whatever name it is given: "ach_12_" stands for the frames ach_12_1 to ach_12_6. A
// mistyped catalogue name also ends up here and shows itself only as missing frames of the sheet
// text2. The one text with five frames is singled out so that no sixth is asked for.
SpriteCfg textCfg(std::string_view name) {
    return {"text2", {{"", std::string(name), range(1, name == "ach_70_" ? 5 : 6), 1350ms}}};
}

}  // namespace sprNewMod
