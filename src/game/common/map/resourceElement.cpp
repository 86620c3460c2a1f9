/*
 * Draws a mine with its level and the mark of whoever holds it, and opens its menu when tapped.
 * build makes both pictures, full and empty, in the same place, and later calls only switch
 * between them. What is shown also decides what a tap does: a mine without a visible level is
 * refused as used up. Otherwise the tap returns an empty holder at once, and the reply to the
 * request fills it with the menu.
 */
#include "game/common/map/resourceElement.h"

#include <fmt/format.h>

#include "core/tables/clientSetting.h"
#include "game/common/map/mapArt.h"
#include "game/rules/buildingMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/horizon.h"
#include "game/world/model/pointDetails.h"
#include "game/world/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/toast.h"

namespace {

using Occupier = ResourceElement::Occupier;

// These levels are also written out in the messages of refusal, which have to change along with
// them.
constexpr int ironHallLevel = 7;
constexpr int mithrilHallLevel = 12;

Occupier occupierOf(const MapPoint& mine) {
    // The order matters. The player's own army is recognised even out of sight, and the status of
    // a mine beyond the horizon is not looked at.
    if (logicMod::isArmyCollect(mine.x, mine.y)) return Occupier::self;
    if (!mapDataMod::judgeHorizon(mine.x, mine.y)) return Occupier::hidden;
    if (mine.status == 2) return Occupier::other;
    return mine.status == 3 ? Occupier::alliance : Occupier::nobody;
}

}  // namespace

void ResourceElement::build(int resourceType) {
    const auto& offsets = clientSetting->world.resourceYOffset;
    // A type without an entry in the offsets stands at height 0.
    const Point place{0, offsets.contains(resourceType) ? offsets.at(resourceType) : 0};
    full_ = imageMod::create(this, "building", 2, fmt::format("world_res_{}", resourceType), place);
    empty_ = imageMod::create(this, "building", 2, fmt::format("world_res_{}_empty", resourceType), place);
    full_->setScale(0.8);
    empty_->setScale(0.8);
    badge_ = display::make<elementParts::LevelBadge>(this, Point{58, 36}, mapArt::levelBadge);
    occupierIcon_ = imageMod::create(this, mapArt::heldBySelf, {0, -70});
}

void ResourceElement::show(const Row<MapPoint>& point) {
    posData = point;
    setResEmpty(false);
    setResLevel(point->lv);
    // Comes last, because a hidden mine overrides the picture and the level that were set just
    // before.
    setOccupy(occupierOf(*point));
}

void ResourceElement::setResEmpty(bool isEmpty) {
    full_->isVisible = !isEmpty;
    empty_->isVisible = isEmpty;
}

void ResourceElement::setOccupy(Occupier occupier) {
    // The icon keeps its last frame while it is invisible, so the cases for nobody and hidden need
    // not set one.
    occupierIcon_->isVisible = occupier != Occupier::nobody && occupier != Occupier::hidden;
    switch (occupier) {
        case Occupier::self:
            return occupierIcon_->setFrame(imageMod::frame(mapArt::heldBySelf));
        case Occupier::other:
            return occupierIcon_->setFrame(imageMod::frame(mapArt::heldByOther));
        case Occupier::alliance:
            return occupierIcon_->setFrame(imageMod::frame(mapArt::heldByAlly));
        case Occupier::nobody:
            return;
        case Occupier::hidden:
            // Makes the mine look used up, so that a tap is refused. A later call with another
            // occupier does not bring back the picture or the level; show does.
            setResEmpty(true);
            return setResLevel({});
    }
}

std::string ResourceElement::refusal() const {
    // Tested first, so that the point is known to exist when its type is read below.
    if (!badge_->isVisible || !posData) return "此矿资源已采光，请等待刷新。";
    const int hallLevel = buildingMod::getMainBuildingLevel();
    // The named level itself is enough: iron is refused at hall level 6 and open at 7. Types other
    // than these two have no such limit.
    if (posData->type == enums::worldPointType::IRON && hallLevel < ironHallLevel) return "铁矿场需正殿7级时开放采集";
    if (posData->type == enums::worldPointType::FOOD && hallLevel < mithrilHallLevel)
        return "秘银场需正殿12级时开放采集";
    return {};
}

ElementMenu ResourceElement::clickListener() {
    musicMod::play(sounds::mapPointClick);
    if (const std::string reason = refusal(); !reason.empty()) {
        gameUiMod::showMsgPopup(reason);
        return {};
    }
    const auto holder = display::newGroup();
    const auto openMenu = [holder, point = posData](const worldActions::MineReply& reply) {
        point->resNum = reply.ResNum;
        point->defendName = reply.DefendName;
        point->allianceId = reply.AllianceId;
        // A reply without a DefendId leaves the known one in place, whereas the fields above are
        // overwritten in any case.
        if (reply.DefendId) point->defendId = *reply.DefendId;
        mapUiMod::fillHolder(holder, positionInfoDialog::newResInfoDialog(point));
    };
    // The request is tied to the holder and not to the element, as the holder is what the reply
    // has to fill.
    pointDetails::askMine(posData->id, owned(holder, openMenu));
    return {holder};
}
