/*
 * Draws the scenery pieces and fixed buildings of the map, with what may stand on them: a bandit
 * fort, a name plate and a world boss. A pooled building is built once for its picture, then
 * `show` gives it the object of its present tile and looks up the boss there. The fort and the
 * plate are children of the element, whereas the boss figure lives in a separate layer and must be
 * placed and removed by hand. A tap opens the building's dialog, or leads to the boss when one
 * occupies the building.
 */
#include "game/common/map/fixedElements.h"

#include "core/runtime/serverClock.h"
#include "core/tables/clientSetting.h"
#include "game/common/map/mapArt.h"
#include "game/common/map/mapElementMod.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/sceneNames.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"

using elementParts::NamePlate;

namespace {

constexpr Point bossOffset{0, -160};
constexpr Point fortPlace{0, -36};
constexpr double fortPlateBelow = 65;
constexpr int capitalId = 1;
constexpr int capitalNamePiece = 16;
constexpr int smallNamePiece = 18;

// The capital is drawn from several pieces under id 1. Piece 16 gets the fixed title, while
// another piece with that id takes its title from the table. An id without a row gives an empty
// title.
std::string titleOf(const worldMapLogicMod::FixedObject& object) {
    if (object.id == capitalId && object.imageId == capitalNamePiece) return "京城";
    const auto building = crossServerMod::getWorldForceBuildingConfig(object.id);
    return building ? building->Title : "";
}

}  // namespace

// The view is built for the first fort and then kept, so a null fort merely hides it and a later
// one changes its picture and name.
void FixedElement::setFort(Ref<const DungeonFortRow> fort) {
    fort_ = fort;
    if (fortView_) fortView_->isVisible = static_cast<bool>(fort);
    if (!fort) return;
    const auto frame = imageMod::frame({"building", 1, "main_building_" + std::to_string(fort->ImgId)});
    if (!fortView_) {
        fortView_ = display::newGroup(this);
        fortPicture_ = display::newImage(fortView_, frame, fortPlace);
        fortPlate_ = display::make<NamePlate>(fortView_, fortPlace + Point{0, fortPlateBelow}, mapArt::namePlate,
                                              elementParts::PlateLook{.fontSize = 18, .scale = {1 / 1.2, 1 / 1.2}});
    }
    fortPicture_->setFrame(frame);
    fortPlate_->setName(fort->Name, 14);
}

void SceneryElement::build(int sceneryId) {
    imageMod::create(this, "decorate", 1, "decorate" + std::to_string(sceneryId))
        ->setScale(clientSetting->world.scaleNum);
}

ElementMenu SceneryElement::clickListener() {
    musicMod::play(sounds::click);
    buildingInfoDialog::create({.fortCfg = fort_});
    return {};
}

void NpcBuildingElement::build(int imageId) {
    imageMod::create(this, "wm_building", 1, "building" + std::to_string(imageId));
    if (!worldMapLogicMod::isNeedShowName(imageId)) return;
    if (imageId == smallNamePiece) {
        nameGroup_ =
            display::make<NamePlate>(this, Point{0, 53}, mapArt::namePlate, elementParts::PlateLook{.fontSize = 18});
        return;
    }
    // The larger plates hang with their lower edge 80 points below the building, the capital's 110 points higher.
    constexpr double lowerEdge = 80;
    constexpr double capitalLift = 110;
    nameGroup_ = display::make<NamePlate>(this, Point{}, mapArt::namePlate,
                                          elementParts::PlateLook{.fontSize = 35, .scale = {1.2, 1.3}});
    // Half the plate's height turns its lower edge into its centre. A plate 60 high gets y = 80 -
    // 30 = 50, and on the capital 50 - 110 = -60.
    nameGroup_->y = lowerEdge - nameGroup_->plateHeight() / 2 - (imageId == capitalNamePiece ? capitalLift : 0);
}

void NpcBuildingElement::show(const worldMapLogicMod::FixedObject& object, const Group& bossLayer) {
    object_ = object;
    bossLayer_ = bossLayer;
    if (nameGroup_) nameGroup_->setName(titleOf(object), "popupYellow");
    // The lookup goes by `tile`, so the element must already have been given its tile when this
    // runs. Finding no boss clears the figure.
    showWorldBoss(worldBossMod::getBossInfoWithPosition(tile.x, tile.y));
}

void NpcBuildingElement::showWorldBoss(const Row<WorldBoss>& boss) {
    if (!boss || boss->Show != 1 || serverClock::secondsUntil(boss->StartTime) > 0) {
        // `bossGroup` is emptied before the figure is removed, so that nobody can reach a removed
        // figure through it.
        return display::remove(std::exchange(bossGroup, {}));
    }
    // A figure that is already there is kept. The callback handed to a new one takes it away
    // again.
    if (!bossGroup) {
        bossGroup = worldBossUi::createMapWorldBoss(boss, owned(this, [this] { showWorldBoss({}); }));
        bossGroup->setPosition(position() + bossOffset);
    }
    bossLayer_->insert(bossGroup);
}

// The figure is no child of this element and would stay behind if it were not moved along.
void NpcBuildingElement::standAt(Point centre) {
    FixedElement::standAt(centre);
    if (bossGroup) bossGroup->setPosition(centre + bossOffset);
}

ElementMenu NpcBuildingElement::clickListener() {
    musicMod::play(sounds::click);
    if (worldBossMod::checkBossInVilla(object_.id)) return approachBoss();
    buildingInfoDialog::create({.buildingId = object_.id, .dialogId = object_.dialogId, .fortCfg = fort_});
    return {};
}

ElementMenu NpcBuildingElement::approachBoss() const {
    const auto boss = worldBossMod::getBossInfoWithVillaId(object_.id);
    // The boss may stand on another tile than the tapped piece, so the piece that holds the figure
    // is looked up by the boss's own coordinates.
    const auto host = mapElementMod::findNpcBuilding(boss->X, boss->Y);
    if (!host || !host->bossGroup) return {};

    const auto march = rtUtils::fightRecord::getFightRecordByCoordinate(boss->X, boss->Y);
    // While an attack on the boss is running, the tap enters the fight and no menu is returned.
    if (march && march->Status == enums::fightStatus::WORLD_BOSS_ATTACKING) {
        worldBossMod::enterBossFightScene(boss->Id.text());
        return {};
    }
    const auto holder = display::newGroup();
    mapUiMod::fillHolder(holder, positionInfoDialog::newWorldBossInfoDialog(boss));
    return {holder, host->bossGroup};
}
