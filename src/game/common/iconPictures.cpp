/*
 * Turns a game thing into the picture that shows it: its type is looked up in a constant table
 * that gives a name pattern, and an id is put into the pattern. Goods go the longest way, since
 * their id may come from the item's row and the result is either a file or a sheet frame, checked
 * for existence before use. Disciples and pets only yield an image number here. No state is kept
 * between calls, so their order does not matter.
 */
#include "game/common/iconPictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "game/pets/model/petMod.h"
#include "game/rules/tableLookups.h"
#include "ui/media/imageMod.h"

namespace headMod {
namespace {

using enum enums::goodsType;

struct GoodsPicture {
    /// A file of the icon folder, or a frame of `iconSheet`; "{}" takes the image id.
    std::string_view pattern;
    // With 0 the name is a file of the icon folder; a positive number picks the "icon" sheet that
    // has the frame.
    int iconSheet = 0;
};

// A pattern without "{}" gives the same picture for each id, as fmt ignores arguments that a
// pattern does not use. PET and PET_PIECES have no entry, so `hasGoodsIcon` names them itself.
const std::map<enums::goodsType, GoodsPicture> goodsPictures{
    {RES_BUFF_ITEM, {"resbuff/icon_resbuff_{}.png"}},
    {BOX_ITEM, {"box/icon_box_{}.png"}},
    {SPECIAL_ITEM, {"special/icon_special_{}.png"}},
    {VALUE_ITEM, {"res_item/icon_resitem_{}.png"}},
    {FIGHT_BUFF_ITEM, {"fightbuff/icon_fightbuff_{}.png"}},
    {SPEED_ITEM, {"speed/icon_speed_{}.png"}},
    {VIP_ITEM, {"vip_item/vip_item{}.png"}},
    {REAL_RES, {"resource/{}.png"}},
    {EXP, {"icon_exp.png"}},
    {VIP_EXP, {"icon_vip_exp.png"}},
    {GAME_GOLD, {"resource/6.png"}},
    {ROLE_POWER, {"icon_reputation.png"}},
    {CRYSTAL, {"resource/1.png"}},
    {IRON, {"resource/2.png"}},
    {WOOD, {"resource/3.png"}},
    {FOOD, {"resource/4.png"}},
    {MITHRIL, {"resource/5.png"}},
    {ROLE_BILL, {"alliance/icon_alliance_role_bill.png"}},
    {DONATE, {"alliance/icon_alliance_donate.png"}},
    {ALLIANCE_EXP, {"alliance/icon_alliance_exp.png"}},
    {ALLIANCE_BILL, {"alliance/icon_alliance_bill.png"}},
    {TASK_ITEM, {"task_item/icon_task_item_{}.png"}},
    {BUSINESS_ITEM, {"dynamicgift_icon_{}", 2}},
    {PIECES, {"lostskill_icon_{}", 1}},
    {DISCIPLE, {"disciple/disciple{}.png"}},
    {PERSONALSKILL, {"activateskill/activate_skill{}.png"}},
    {ROLE_TRIALS_ATK_NUM, {"icon_trials_atk_num.png"}},
    {ESSENCE, {"icon_essence.png"}},
    {SKILL_PIECES, {"temp_skill_book_icon_{}", 1}},
    {SKILL_BOOK, {"temp_skill_book_icon_{}", 1}},
    {TIANDAO_EXP, {"icon_tiandao.png"}},
    {CHARGE_FLAG, {"expresss_charge_flag_{}", 1}},
    {BOOZE_ITEM, {"drink/bag_drink_{}.png"}},
    {PET_EXP_ITEM, {"petexp/pet_exp_icon_{}.jpg"}},
    {PET_PELLET, {"petpellet/pet_pellet_icon_{}.jpg"}},
};

/// The amounts from which the levels 2 to 5 begin.
const std::map<enums::goodsType, std::array<std::int64_t, 4>> stackThresholds{
    {WOOD, {100'000, 400'000, 800'000, 1'200'000}},
    {FOOD, {100'000, 400'000, 800'000, 1'200'000}},
    {IRON, {25'000, 100'000, 200'000, 300'000}},
    {MITHRIL, {6'000, 24'000, 48'000, 72'000}},
};

const std::map<std::string_view, std::string_view> namedIcons{
    {"mail_read", "mail/icon_mail_read.png"},
    {"mail_unread", "mail/icon_mail_unread.png"},
    {"battle_read", "mail/icon_battle_read.png"},
    {"battle_unread", "mail/icon_battle_unread.png"},
    {"collect_read", "mail/icon_collect_read.png"},
    {"collect_unread", "mail/icon_collect_unread.png"},
    {"wudao", "icon_wudao.png"},
    {"badao", "icon_badao.png"},
    {"tiandao", "icon_tiandao.png"},
    {"buff", "buff/icon_buff{}.png"},
    {"resource", "resource/{}.png"},
    {"tech", "tech/icon_tech_{}.png"},
    {"vip", "vipbuff/icon_vip_{}.png"},
    {"jh_task", "task/jh_task_{}.png"},
    {"alln_task", "task/alln_task_{}.png"},
    {"stone_lion", "other/icon_stone_lion_{}.png"},
    {"building", "building/icon_building_{}.png"},
    {"alliance_tech", "alliance_tech/icon_alliance_tech{}.png"},
    {"potency", "potency/potency_{}.jpg"},
};

std::string iconPath(std::string_view file) {
    return fmt::format("assets/unpack/icon/{}", file);
}

// An empty result makes `goodsPicture` fall back. Speed and task items can do without a number in
// their row, because `imageId` stands in for it; for the skill types `imageId` is not used at all.
std::optional<int> pictureId(enums::goodsType type, int imageId, const ItemRow& row) {
    switch (type) {
        case SPEED_ITEM:
            return row.AccelerateType.value_or(imageId);
        case TASK_ITEM:
            return row.ImgId.value_or(imageId);
        case PERSONALSKILL:
        case SKILL_PIECES:
        case SKILL_BOOK:
            return row.IconId;
        default:
            return imageId;
    }
}

}  // namespace

display::Frame goodsPicture(enums::goodsType type, int imageId, const ItemRow& row) {
    const auto entry = goodsPictures.find(type);
    const auto id = pictureId(type, imageId, row);
    if (entry != goodsPictures.end() && id) {
        const auto& [pattern, sheet] = entry->second;
        // BUSINESS_ITEM with id 7 becomes "dynamicgift_icon_7", sought in sheet 2; WOOD becomes
        // "resource/3.png" whatever the id. The pattern comes from a table at run time, so a
        // malformed one throws here instead of failing to compile.
        const std::string name = fmt::format(fmt::runtime(pattern), *id);
        if (sheet > 0 && imageMod::exists({"icon", sheet, name})) return imageMod::frame({"icon", sheet, name});
        if (sheet == 0 && display::imageExists(iconPath(name))) return display::Frame::ofFile(iconPath(name));
    }
    // Reached for a type without an entry, for an empty id and for a picture that does not exist.
    // This last file is not checked.
    return display::Frame::ofFile(iconPath("icon_reputation.png"));
}

// Looks only at the type: true does not promise that the picture for a certain id exists.
bool hasGoodsIcon(enums::goodsType type) {
    return goodsPictures.contains(type) || type == PET || type == PET_PIECES;
}

std::optional<int> stackLevel(enums::goodsType type, std::int64_t amount) {
    const auto entry = stackThresholds.find(type);
    if (entry == stackThresholds.end()) return std::nullopt;
    // Each threshold reached adds one level, and reaching it exactly counts: 450,000 WOOD has
    // reached 100,000 and 400,000, so it gets 1 + 2 = 3. Below the first threshold, zero included,
    // the level is 1.
    return 1 + static_cast<int>(std::ranges::count_if(entry->second, [=](auto from) { return amount >= from; }));
}

// The id is text, so that keys fit into the pattern as well as numbers. The file is not checked,
// so a path can come back for an id that has no picture.
std::optional<std::string> namedIconPath(std::string_view iconType, std::string_view id) {
    const auto entry = namedIcons.find(iconType);
    if (entry == namedIcons.end()) return std::nullopt;
    return iconPath(fmt::format(fmt::runtime(entry->second), id));
}

std::string numberedPicture(std::string_view pattern, int id) {
    const std::string path = fmt::format(fmt::runtime(pattern), id);
    // Only the path with the id is checked; picture 1 is taken to exist.
    return display::imageExists(path) ? path : fmt::format(fmt::runtime(pattern), 1);
}

int discipleImageId(int discipleType) {
    const auto row = logicMod::getDiscipleCfg(discipleType);
    // A row whose ImgId is 0 or less is treated like a missing one, so the result is at least 1.
    return row && row->ImgId > 0 ? row->ImgId : 1;
}

int petImageId(int beastType, int quality) {
    const auto row = petMod::getPetCfg(beastType, quality);
    return row && row->ImageId > 0 ? row->ImageId : 1;
}

}  // namespace headMod
