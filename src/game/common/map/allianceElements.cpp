/*
 * Draws an alliance's headquarters and its watch towers on the map, and sets how far each lets the
 * player see. An element is built once and can then show one point after another, so show has to
 * replace whatever the last point left behind. A click returns a menu holder at once; the
 * headquarters fills it straight away, the tower only when the server has answered.
 */
#include "game/common/map/allianceElements.h"

#include "core/runtime/runtime.h"
#include "game/common/map/mapArt.h"
#include "game/common/map/mapElementMod.h"
#include "game/role/model/buffMod.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/pointDetails.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"

using namespace elementParts;

namespace {

// The plate multiplies the size of its picture by this scale, so a picture 120 wide becomes 100
// wide.
const PlateLook smallPlate{.fontSize = 18, .scale = {1 / 1.2, 1 / 1.2}};

}  // namespace

void HeadquartersElement::build(int) {
    imageMod::create(this, mapArt::headquarters, {0, -44})->setScale(0.9);
    plate_ = display::make<NamePlate>(this, Point{0, 68}, mapArt::namePlate, smallPlate);
}

// Only the player's own alliance gets sight from the building. The range is cleared before the
// early return, or an element that last showed an own headquarters would keep its sight for a
// foreign one.
void HeadquartersElement::show(const Row<MapPoint>& point) {
    posData = point;
    const bool isOwn = mapDataMod::isOwnAlliance(point->allianceId);
    plate_->setName(mapDataMod::taggedName(point->shortName, point->name),
                    colorOf(isOwn ? Relation::alliance : Relation::other));
    plate_->setFlag(point->flagId);
    horizonRange.reset();
    if (!isOwn) return;
    // The bonus is held between 0 and 600 before it is narrowed to int: 750 counts as 600, and -20
    // as 0.
    const auto addition = std::clamp<std::int64_t>(buffMod::getBuffAddition("OfficeView").fixed, 0, 600);
    horizonRange = enums::horizonRangeType::OFFICE + static_cast<int>(addition);
}

void HeadquartersElement::showEffect() {
    sprNewMod::playSprite(this, "buildingLvUpEffect", {0, -100})->setScale(2);
}

ElementMenu HeadquartersElement::clickListener() {
    musicMod::play(sounds::mapPointClick);
    const auto holder = display::newGroup();
    mapUiMod::fillHolder(holder, positionInfoDialog::newAllnMainDialog(posData));
    return {holder};
}

// Both pictures stand on the same spot, and setTowerStatus decides which of them is seen.
void TowerElement::build(int) {
    constexpr Point place{0, -50};
    finished_ = imageMod::create(this, mapArt::tower, place);
    unfinished_ = imageMod::create(this, mapArt::unfinishedTower, place);
    unfinished_->isVisible = false;
    plate_ = display::make<NamePlate>(this, Point{0, 52}, mapArt::namePlate, smallPlate);
}

void TowerElement::show(const Row<MapPoint>& point) {
    posData = point;
    Relation relation = mapDataMod::isOwnAlliance(point->allianceId) ? Relation::alliance : Relation::other;
    // Checked after the alliance, so the player's own tower counts as own whatever alliance the
    // point names.
    if (point->rid == runtime::getRoleGuid()) relation = Relation::self;
    plate_->setName(mapDataMod::taggedName(point->shortName, point->name), colorOf(relation));
    plate_->setFlag(point->flagId);
    setTowerStatus(point->status);

    // Both ranges are cleared first, so that a foreign tower gives no sight. While a friendly
    // tower is under construction horizonRange is HALFTOWER, but otherHorizonRange already holds
    // the full range of the point.
    horizonRange = otherHorizonRange = std::nullopt;
    if (relation == Relation::other) return;
    horizonRange = point->status == towerStatus::building ? enums::horizonRangeType::HALFTOWER : point->range;
    otherHorizonRange = point->range;
}

// Changes the pictures and the stored status only. The ranges stay as the last call of show set
// them.
void TowerElement::setTowerStatus(int status) {
    if (status != towerStatus::building && status != towerStatus::built) return;
    // The next fetch shows the tower from its cached point again.
    if (posData) posData->status = status;
    finished_->isVisible = status == towerStatus::built;
    unfinished_->isVisible = status == towerStatus::building;
}

ElementMenu TowerElement::clickListener() {
    musicMod::play(sounds::mapPointClick);
    const auto holder = display::newGroup();
    // Keeps the point that was clicked instead of reading posData later, since the element may
    // show another point when the answer comes.
    const auto openMenu = [holder, point = posData](const TowerReply& reply) {
        point->status = reply.TowerStatus;
        // A tower that is gone is taken off the map and no dialog opens. Otherwise the status goes
        // through mapElementMod by coordinates, so it does not depend on what this element shows
        // by then.
        if (reply.TowerStatus == towerStatus::gone) return mapElementMod::deleteElement(point->x, point->y);
        mapElementMod::setWatchTowerStatus(point->x, point->y, reply.TowerStatus);
        mapUiMod::fillHolder(holder, positionInfoDialog::newWatchTowerDialog(point, reply));
    };
    pointDetails::askTower(posData->id, owned(holder, openMenu));
    return {holder};
}
