/*
 * Draws three kinds of point with one element: players' cities, dynamic forts and the strongholds
 * of dungeons. The element is built for a look and then filled by showCity, showFort or
 * showStronghold, which set the name and leave the common marks to showPlain. Battle effects are
 * switched on from outside while the element is in use, and onFreed clears them before the next
 * use. A click on a city first asks the server for details, which also refresh the point and, if
 * it still shows that city, the element.
 */
#include "game/common/map/cityElement.h"

#include "base/fault.h"
#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/clientSetting.h"
#include "game/common/headCards.h"
#include "game/common/map/mapArt.h"
#include "game/pets/model/petMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/pointDetails.h"
#include "game/world/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/particleMod.h"
#include "ui/media/sprNewMod.h"

using namespace elementParts;

namespace {

constexpr Point buildingPlace{0, -36};
constexpr int firstGrandLook = 6;

bool isOwn(const MapPoint& city) {
    return city.id == runtime::getRoleGuid();
}

// The player's own hall level comes from the building data, not from the map point. Both the
// picture and the badge go through here, so they agree.
int hallLevelOf(const MapPoint& city) {
    return isOwn(city) ? buildingMod::getMainBuildingLevel() : city.mainBuildingLv;
}

Relation relationOf(const MapPoint& city) {
    if (isOwn(city)) return Relation::self;
    return mapDataMod::isOwnAlliance(city.allianceId) ? Relation::alliance : Relation::other;
}

bool isBurning(const MapPoint& city) {
    return serverClock::secondsUntil(city.fireEndTime) > 0;
}

// Takes over the parts of the reply that hold something usable. A protection value other than 0 or
// 1 leaves the known state alone, and so does a missing fire time; the city's status is always
// replaced.
void copyDetails(const worldActions::CityReply& reply, MapPoint& city) {
    city.cityStatus = reply.CityStatus;
    if (reply.IsWarProtect == 0 || reply.IsWarProtect == 1) city.isWarProtect = reply.IsWarProtect == 1;
    if (reply.FireEndTime) city.fireEndTime = *reply.FireEndTime;
    if (reply.ReachMaxDefendArmy) city.reachMaxDefendArmy = reply.ReachMaxDefendArmy;
}

}  // namespace

int CityElement::lookOf(const MapPoint& city) {
    return clientSetting->world.cityImage(hallLevelOf(city));
}

void CityElement::build(int look) {
    imageMod::create(this, mapArt::cityGround);
    building_ = imageMod::tryCreate(this, {"building", 1, "main_building_" + std::to_string(look)}, buildingPlace);
    // The look of a dynamic fort is whatever number the server sends.
    if (!building_) building_ = imageMod::create(this, "building", 1, "main_building_1", buildingPlace);
    // Look 5 still gets the first ruins, look 6 the second. The ruins are made now but shown only
    // by setDestroy.
    const auto ruinsName = look < firstGrandLook ? "main_building_ruins_1" : "main_building_ruins_2";
    ruins_ = imageMod::create(this, "building", 1, ruinsName, buildingPlace);
    destroyFlag_ = display::make<LoopingMark>(this, "destroy_flag", Point{-50, -70}, 0.7);
    smoke_ = display::newGroup(this, {0, -90});
    fire_ = display::make<LoopingMark>(this, "city_fire", Point{0, -50});
    fire_->alpha = 0.7;
    fallenMarks_ = display::newGroup(this, buildingPlace);
    shield_ = imageMod::create(this, mapArt::shield, buildingPlace);
    petSeat_ = display::newGroup(this, {-78, -96});
    petSeat_->setScale(0.6);

    const auto& offsets = clientSetting->world.buildingLvOffset;
    // Some looks need the badge moved: an offset of {4, -3} puts it at {82, 19}, and a look
    // without an entry keeps {78, 22}.
    const Point badgePlace = Point{78, 22} + (offsets.contains(look) ? offsets.at(look) : Point{});
    badge_ = display::make<LevelBadge>(this, badgePlace, mapArt::levelBadge);
    plate_ = display::make<NamePlate>(this, Point{0, 64}, mapArt::namePlate, PlateLook{.fitMargin = 60});
    life_ = display::make<LifeBar>(this, Point{});
    attack_ = display::make<LoopingMark>(this, "world_atk_effect", Point{0, -110});
}

// Sets what all three kinds have in common. Call it after the plate's name is set, because the
// life bar hangs 10 below the plate, whose lower edge drops when there is a second line. The bar
// is only placed here, not filled.
void CityElement::showPlain(const Row<MapPoint>& point, int level) {
    posData = point;
    badge_->setLevel(level);
    plate_->setFlag(point->flagId);
    life_->y = plate_->lowerEdge() + 10;
    setShield(point->isWarProtect);
    setFire(isBurning(*point));
    setDestroy(point->cityStatus);
    setImgPet(point->spiritBeast);
}

void CityElement::showCity(const Row<MapPoint>& point) {
    namespace roleBuff = rtUtils::roleBuff;
    const Relation relation = relationOf(*point);
    if (relation == Relation::self) {
        // The player's own protection is worked out from the buff's end, and still holds in the
        // very second it ends. It is written to the point before showPlain runs, which reads the
        // shield from there.
        point->isWarProtect = roleBuff::getBuffLatestSeconds(roleBuff::warProtect) >= serverClock::now();
    }
    if (relation != Relation::other) horizonRange = enums::horizonRangeType::PLAYER;
    plate_->setName(point->name, colorOf(relation));
    showPlain(point, hallLevelOf(*point));
}

// The owner stands in brackets on the main line and the fort's name above it: an owner "Rex" gives
// "(Rex)". Missing settings give empty texts, not an error.
void CityElement::showFort(const Row<MapPoint>& point) {
    const PointShowCfg names = point->showCfg.value_or(PointShowCfg{});
    const std::string owner = names.OwnerName ? "(" + *names.OwnerName + ")" : "";
    plate_->setName(owner, colorOf(Relation::dungeonEnemy), names.Name.value_or(""));
    showPlain(point, point->lv);
    // Has to follow showPlain, which has just set the flag from the point's own id.
    plate_->setFlag(names.FlagId);
    setLifePercent(point->armyPercent / 100);
}

// The caller decides the relation and the flag, since a stronghold belongs to a side of the
// dungeon. As with the fort, the flag is set last to replace the one from showPlain.
void CityElement::showStronghold(const Row<MapPoint>& point, Relation relation, std::optional<int> flagId) {
    plate_->setName(point->name, colorOf(relation));
    showPlain(point, point->lv);
    plate_->setFlag(flagId);
}

void CityElement::createEleSmoke() {
    // The smoke ends after two loops. It has a group of its own, so onFreed can remove what is
    // left of it without touching other parts.
    if (!fire_->isVisible) sprNewMod::playSprite(smoke_, "city_smoke", {}, {.loopCount = 2});
}

void CityElement::setDestroy(int cityStatus) {
    destroyFlag_->setOn(cityStatus == 1);
    ruins_->isVisible = cityStatus >= 2;
    // Derived from the ruins, so that exactly one of the two pictures is visible for every status.
    building_->isVisible = !ruins_->isVisible;
}

// The sound plays on every call that switches the effect on, even if it is already running.
void CityElement::playAttackEffect(bool isOn) {
    if (isOn) musicMod::play(sounds::fightStarts);
    attack_->setOn(isOn);
}

void CityElement::setDungeonAllDie(Fallen side) {
    // Clearing first lets a call replace the marks of an earlier one, and makes nobody the way to
    // remove them.
    fallenMarks_->removeChildren();
    if (side == Fallen::nobody) return;
    constexpr Point flagPlace{0, -60};
    imageMod::create(fallenMarks_, mapArt::dungeonFire);
    sprNewMod::playSprite(fallenMarks_, "dungeon_flag", flagPlace);
    sprNewMod::playSprite(fallenMarks_, side == Fallen::self ? "dungeon_friend_all_die" : "dungeon_enemy_all_die",
                          flagPlace);
    const auto sparks = particleMod::create(fallenMarks_, particleMod::Kind::dungeonFire);
    sparks->setScale(0.6);
    sparks->alpha = 0.4;
}

// Shows the pet beside the city, or hides the seat if no settings match its type and quality.
void CityElement::setImgPet(PointPet pet) {
    const auto row = petMod::getPetCfg(pet.BeastType, pet.BeastQuality);
    petSeat_->isVisible = static_cast<bool>(row);
    // The exchange stores the new type while comparing the old one. If type 3 follows type 3, the
    // sprite stays; if type 5 follows, petType_ becomes 5 and the sprite is made anew. A hidden
    // pet keeps its sprite and type, so it can return without being rebuilt.
    if (!row || std::exchange(petType_, row->BeastType) == row->BeastType) return;
    petSeat_->removeChildren();
    headMod::newPetSprite(petSeat_, petType_);
}

// Clears the marks that showPlain does not set: life bar, attack effect, fallen marks and smoke.
// Without this they would appear on the next point that uses the element.
void CityElement::onFreed() {
    setLifePercent({});
    playAttackEffect(false);
    setDungeonAllDie(Fallen::nobody);
    smoke_->removeChildren();
}

ElementMenu CityElement::clickListener() {
    musicMod::play(sounds::mapPointClick);
    // Strongholds are sorted out before the type is looked at. Of the rest, only dynamic forts
    // open their dialog from the point alone; everything else is asked for as a city.
    if (posData->isStronghold) {
        const auto holder = display::newGroup();
        mapUiMod::fillHolder(holder, positionInfoDialog::newDungeonStrongHold(posData));
        return {holder};
    }
    if (posData->type != enums::worldPointType::DYN_MONSTER) return askForCityMenu();
    const auto holder = display::newGroup();
    mapUiMod::fillHolder(holder, positionInfoDialog::newDynFortDialog(posData));
    return {holder};
}

ElementMenu CityElement::askForCityMenu() {
    const auto holder = display::newGroup();
    // Holds the element and the clicked point separately, because by the time of the answer the
    // element may have been freed or given another tile.
    const auto openMenu = [holder, city = Shared<CityElement>(this),
                           point = posData](const worldActions::CityReply& reply) {
        copyDetails(reply, *point);
        // The point is updated in any case, but the marks change only if the element is in use and
        // still on that point's tile. Otherwise one city's fire or shield would appear on another.
        if (city->isUse && city->tile == point->tile()) {
            // The shield follows the point, not the reply, so a value that copyDetails refused
            // does not change it.
            if (reply.IsWarProtect) city->setShield(point->isWarProtect);
            if (reply.FireEndTime) city->setFire(common::dateToSec(point->fireEndTime) >= serverClock::now());
            city->setDestroy(point->cityStatus);
        }
        // Opens even if the element has moved on, since the dialog needs only the point and the
        // reply.
        mapUiMod::fillHolder(holder, positionInfoDialog::newPlayerInfoDialog(point, reply.MasterId, reply.RoleLevel));
    };
    pointDetails::askCity(posData->id, owned(holder, openMenu));
    return {holder};
}
