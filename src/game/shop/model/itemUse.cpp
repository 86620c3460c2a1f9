/*
 * Turns the server's answer to an item's use into changes of the role and displays for the player.
 * useItem reads the loosely shaped update fields into one record of mostly optional parts and
 * picks a handler by goods type, so a handler looks only at the parts it knows. Resources and
 * goods go through the role and award functions, while the city's move, its shield and new skills
 * go out through hooks.
 */
#include "game/shop/model/itemUse.h"

#include <fmt/format.h>

#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace goodsMod {
namespace {

using enum enums::goodsType;
using runtime::data::Role;

constexpr int cityMoveItem = 1;

struct GatheringEnd {
    std::string Id;
    std::string EndTime;
};
RECORD(GatheringEnd, Id, EndTime)

struct BoxEntry {
    enums::goodsType ItemType{};
    int ItemId = 0;
    std::int64_t AddCount = 1;
};
RECORD(BoxEntry, ItemType, ItemId, AddCount)

/// `UpdateFields`, but for the timed buffs, which are read by the names of their kinds.
struct Changes {
    std::optional<std::string> WarProtectEndTime;
    std::vector<GatheringEnd> CollectReturnTime;
    std::optional<enums::goodsType> AddType;
    std::optional<std::int64_t> AddNum;
    std::optional<int> X;
    std::optional<int> Y;
    ResVector AddResData{};
    std::vector<BoxEntry> ItemDataList;
    std::optional<std::string> VipEndTime;
    Awards AwardsList;
    std::optional<int> BookId;
    std::optional<std::int64_t> BookCount;
    std::optional<SkillUpdate> NewSkill;
    std::vector<celebrate::GainedSkill> GetSkill;
};
RECORD(Changes, WarProtectEndTime, CollectReturnTime, AddType, AddNum, X, Y, AddResData, ItemDataList, VipEndTime,
       AwardsList, BookId, BookCount, NewSkill, GetSkill)

void showGain(Awards awards) {
    if (!awards.empty()) show::gains(std::move(awards));
}

void grantAndShow(const Awards& awards) {
    awardAllGoods(awards);
    showGain(awards);
}

void startBuffs(const Changes& changes, const Value& fields) {
    namespace roleBuff = rtUtils::roleBuff;
    // An end time for war protection takes the whole branch: the other kinds of buff are then not
    // looked at.
    if (changes.WarProtectEndTime) {
        roleBuff::setBuffInfo(roleBuff::warProtect, *changes.WarProtectEndTime);
        raiseCityShield(Role.X, Role.Y);
    } else {
        for (const char* kind : roleBuff::kinds) {
            // A kind that is missing or not text keeps the buff it has.
            if (fields[kind].isText()) roleBuff::setBuffInfo(kind, fields[kind].asText());
        }
    }
    for (const auto& [id, endTime] : changes.CollectReturnTime) {
        const auto march = logicMod::getFightRecordData(id);
        // The march may be unknown here or no longer collecting, so only one that still collects
        // takes the new time, and an empty time leaves the old one.
        if (march && march->Status == enums::fightStatus::COLLECT && !endTime.empty()) march->EndTime = endTime;
    }
}

void addValue(const Changes& changes, bool noEffect) {
    if (!changes.AddType || !changes.AddNum) return;
    const Award award{.Type = *changes.AddType, .Count = *changes.AddNum};
    if (!noEffect) showGain({award});
    newAwardGoods(award);
}

void moveCity(int x, int y) {
    // Must run while Role still holds the old place, from which the sight starts its move.
    moveCitySight(Role.X, Role.Y, x, y);
    Role.X = x;
    Role.Y = y;
    runtime::worldMap = {};
    lookAtMovedCity(x, y);
}

void openBox(const Changes& changes) {
    // The order must match that of AddResData, since the index alone pairs an amount with its
    // goods type: 500 in the third place is shown as WOOD.
    constexpr std::array resourceGoods{CRYSTAL, IRON, WOOD, FOOD, MITHRIL};
    // This adds the resources; below they are only shown, because granting them as awards too
    // would count them twice.
    rtUtils::role::addAllResNum(changes.AddResData);
    Awards resources;
    for (std::size_t i = 0; i < resourceGoods.size(); ++i) {
        if (changes.AddResData[i] != 0) resources.push_back({.Type = resourceGoods[i], .Count = changes.AddResData[i]});
    }
    showGain(resources);

    Awards items;
    for (const auto& entry : changes.ItemDataList) items.push_back({entry.ItemType, entry.ItemId, entry.AddCount});
    grantAndShow(items);
}

void composeBooks(const Changes& changes) {
    if (!changes.BookId || !changes.BookCount) return;
    const Award books{SKILL_BOOK, *changes.BookId, *changes.BookCount};
    newAwardGoods(books);
    show::message(fmt::format("合成了{}本{}!", books.Count, getNewGoodsName(books)));
}

void learnSkills(const Changes& changes) {
    if (changes.NewSkill) goodsMod::updateSkills(*changes.NewSkill);
    if (!changes.GetSkill.empty()) celebrate::newSkills(changes.GetSkill);
}

}  // namespace

void useItem(const ItemUseReply& reply, enums::goodsType type, int itemId, bool noEffect) {
    const auto changes = record::read<Changes>(reply.UpdateFields);
    switch (type) {
        case RES_BUFF_ITEM:
        case FIGHT_BUFF_ITEM:
            return startBuffs(changes, reply.UpdateFields);
        case VALUE_ITEM:
            return addValue(changes, noEffect);
        case SPECIAL_ITEM:
            // Both coordinates must be present, otherwise the item changes nothing here.
            if (itemId == cityMoveItem && changes.X && changes.Y) moveCity(*changes.X, *changes.Y);
            return;
        case BOX_ITEM:
            return openBox(changes);
        case VIP_ITEM:
            // Without a new end time the old one stays.
            Role.VipEndTime = changes.VipEndTime.value_or(Role.VipEndTime);
            return;
        case TASK_ITEM:
        case BUSINESS_ITEM:
            return grantAndShow(changes.AwardsList);
        case SKILL_PIECES:
            return composeBooks(changes);
        case SKILL_BOOK:
            return learnSkills(changes);
        default:
            return;
    }
}

}  // namespace goodsMod
