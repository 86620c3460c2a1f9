/*
 * Sends the requests that change the lord's name, sect and stamina, and writes each reply into the
 * shared Role record and the item and ingot counts. The caller's function runs last, so it already
 * sees the new values. It may be empty.
 */
#include "game/role/model/roleChanges.h"

#include "core/runtime/runtime.h"
#include "game/common/mapScenes.h"
#include "game/role/model/actions.h"
#include "game/role/model/roleOnMap.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "platform/scene.h"

namespace roleChanges {
namespace {

using runtime::data::Role;

}  // namespace

void rename(const std::string& name, bool usesItem, std::function<void()> renamed) {
    // The reply comes after this function has returned, so the lambda holds copies of the
    // arguments.
    const auto apply = [name, usesItem, renamed](const roleActions::RenameReply& reply) {
        Role.NickName = name;
        // The item is counted down here by one, whereas changeSect takes the remaining number from
        // the reply.
        if (usesItem) goodsMod::reduceItem(enums::goodsType::SPECIAL_ITEM, renameItem, 1);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        // The redraw is asked for only while the world map is the current scene.
        if (scenes::currentName() == mapScenes::world) roleOnMap::redraw();
        if (renamed) renamed();
    };
    roleActions::rename.send({.NickName = name, .IsUseItem = usesItem ? 1 : 0}, apply);
}

void changeSect(int sect, bool usesItem, std::function<void(bool newHead)> changed) {
    const auto apply = [sect, usesItem, changed](const roleActions::SectReply& reply) {
        Role.RegionId = sect;
        // A reply without a head leaves the lord's present one, and `changed` is then told false.
        if (reply.MasterId) Role.MasterId = *reply.MasterId;
        if (usesItem && reply.RemainNum) {
            goodsMod::updateItemNum(enums::goodsType::SPECIAL_ITEM, sectItem, *reply.RemainNum);
        }
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        if (changed) changed(reply.MasterId.has_value());
    };
    roleActions::changeSect.send({.RegionId = sect, .IsUseItem = usesItem ? 1 : 0}, apply);
}

void buyStamina(std::function<void()> bought) {
    roleActions::buyStamina.send({}, [bought](const roleActions::StaminaReply& reply) {
        rtUtils::role::updateRolePower(reply.Power);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        // A field that the reply leaves out keeps its old value.
        Role.BuyPowerCount = reply.BuyPowerCount.value_or(Role.BuyPowerCount);
        Role.LastBuyPowerTime = reply.LastBuyPowerTime.value_or(Role.LastBuyPowerTime);
        if (bought) bought();
    });
}

}  // namespace roleChanges
