/*
 * Brings the local data in line with goods that were granted. `awardGoods` and `awardAllGoods`
 * both lead to `newAwardGoods`, which sends an award either to the bag or to `credit`. From there
 * each type goes to its own counter, and the trials, the pets and the fight power are reached
 * through hooks.
 */
#include "game/shop/model/goodsAwards.h"

#include <algorithm>

#include "game/rules/allianceRecords.h"
#include "game/rules/roleGains.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/roleRtUtils.h"

namespace goodsMod {
namespace {

using enum enums::goodsType;
using runtime::data::Role;

// A new kind of bag item must be listed here. Otherwise it goes to `credit`, whose default branch
// drops it without a word.
constexpr std::array bagTypes{RES_BUFF_ITEM, FIGHT_BUFF_ITEM, BOX_ITEM,     SPECIAL_ITEM, VIP_ITEM,     BUSINESS_ITEM,
                              VALUE_ITEM,    SPEED_ITEM,      TASK_ITEM,    PIECES,       SKILL_PIECES, SKILL_BOOK,
                              CHARGE_FLAG,   BOOZE_ITEM,      PET_EXP_ITEM, PET_PELLET,   PET_PIECES};

// An entry already in the bag gains only the count and keeps its own name, comment, level and
// image. A new entry takes them from the award, and is made only for a count above 0.
void addToBag(const Award& award) {
    if (const auto item = logicMod::getItemInfo(award.Type, award.Id)) {
        item->Count += award.Count;
    } else if (award.Count > 0) {
        runtime::data::TbItem.push_back(tbItem::create({.ItemType = award.Type,
                                                        .ItemId = award.Id,
                                                        .Count = award.Count,
                                                        .ItemName = award.ItemName,
                                                        .Comment = award.Comment,
                                                        .ItemLv = award.ItemLv,
                                                        .ImgId = award.ImgId}));
    }
}

void addResource(const Award& award) {
    ResVector amounts{};
    // The index is the distance from `CRYSTAL`, so the resource types must follow it in the enum
    // in the order of `ResVector`. `at` throws for a type outside that range.
    amounts.at(static_cast<int>(award.Type) - static_cast<int>(CRYSTAL)) = award.Count;
    rtUtils::role::addAllResNum(amounts);
    // The amount is added twice on purpose of the two tallies: the total and the safe part both
    // grow by it.
    rtUtils::role::addSafeResNum(amounts);
}

void addGuards(const Award& award) {
    // The guards must be added first, since the recount works from those the role then has.
    logicMod::addDisciple(award.Id, award.Count);
    recountFightPower();
}

void credit(const Award& award) {
    const auto count = award.Count;
    switch (award.Type) {
        case EXP:
            return logicMod::handleRoleGainExp(count);
        case VIP_EXP:
            return rtUtils::role::addVipExp(count);
        case TIANDAO_EXP:
            return rtUtils::role::handleTianDaoExp(count);
        case GAME_GOLD:
            // This takes the new balance, not the gain: 100 held and 50 awarded pass 150.
            // `ROLE_POWER` below works the same way.
            return rtUtils::role::updateRoleGameGold(Role.GameGold + count);
        case ROLE_POWER:
            return rtUtils::role::updateRolePower(logicMod::toInt(Role.CurrentPower + count));
        case ESSENCE:
            Role.Essence += count;
            return;
        case CRYSTAL:
        case IRON:
        case WOOD:
        case FOOD:
        case MITHRIL:
            return addResource(award);
        case ROLE_BILL:
            return allianceMod::addAllianceMemberAtt(&AllianceMembership::Bill, count);
        case DONATE:
            return allianceMod::addAllianceMemberAtt(&AllianceMembership::TotalDonate, count);
        case ALLIANCE_EXP:
            return allianceMod::addAllianceAtt(&Alliance::Exp, count);
        case ALLIANCE_BILL:
            return allianceMod::addAllianceAtt(&Alliance::Bill, count);
        case DISCIPLE:
            return addGuards(award);
        case ROLE_TRIALS_ATK_NUM:
            return creditTrialsAttacks(logicMod::toInt(count));
        case PET:
            return creditPets(award);
        default:
            return;
    }
}

}  // namespace

void newAwardGoods(const Award& award, bool toBag) {
    if (toBag || std::ranges::count(bagTypes, award.Type) > 0) {
        addToBag(award);
    } else {
        credit(award);
    }
}

void awardGoods(const AwardTriple& award, bool toBag) {
    // A triple carries no texts, level or image, so those fields of the award keep their defaults.
    newAwardGoods({award.Type, award.Id, award.Count}, toBag);
}

void awardAllGoods(const Awards& awards) {
    // Each award goes where its type belongs, as `toBag` stays false.
    for (const auto& award : awards) newAwardGoods(award);
}

}  // namespace goodsMod
