// How a building looks. buildingTap.cpp has what a tap on it does.
#include "game/city/screens/buildingUtil.h"

#include <fmt/format.h>

#include "game/city/model/harvest.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"

namespace buildingUtil {
namespace {

constexpr int secretRoomPosition = 101;
// Places fall into three ranges: up to the crystal workshop are fixed buildings, above it and
// below 400 are plots, and from 400 on are special objects.
constexpr int firstSpecialPosition = 400;
constexpr double plotImageScale = 0.65;

/// In the "buildings" sounds.
int tapSound(int position) {
    static const std::map<int, int> byTypeOrPosition{
        {1, 14}, {2, 7},   {3, 5},  {4, 3},  {5, 2},  {6, 4},  {7, 15},   {9, 7},   {11, 12},  {12, 10},
        {14, 6}, {15, 13}, {16, 8}, {17, 1}, {18, 9}, {19, 7}, {405, 16}, {408, 7}, {414, 14}, {415, 1}};
    const auto building = buildingMod::getBuildingInfo(position);
    // A fixed place with nothing recorded has its own sound. Otherwise the type is looked up, or
    // the place if there is no record: type 3 gives 5, place 405 gives 16, and an unlisted key
    // gives 1.
    if (!building && position <= buildingPos::crystalWorkshop) return 2;
    const auto found = byTypeOrPosition.find(building ? building->BuildingType : position);
    return found == byTypeOrPosition.end() ? 1 : found->second;
}

}  // namespace

// The place and type come first, because the look, the sound and the plot test depend on them.
void BuildingObject::build(const BuildingOptions& options) {
    place = options.position;
    buildingType = lookType_ = options.buildingType;
    clickListener = options.clickListener;
    musicType_ = tapSound(place);
    setPosition(options.point);

    // The ground of a plot is made before the picture, which therefore lies on top of it.
    if (isPlot()) imageMod::create(this, "building", 1, "normal_res_base", {0, 20})->setScale(look().scale.value_or(1));
    addImage(look());
    addTapArea()->onTap([this] { handleTap(); });
    if (options.lv) setLevel(*options.lv);
    isVisible = place != secretRoomPosition;
}

bool BuildingObject::isPlot() const {
    return place > buildingPos::crystalWorkshop && !isSpecial();
}

bool BuildingObject::isSpecial() const {
    return place >= firstSpecialPosition;
}

void BuildingObject::addImage(const BuildingLook& look) {
    // The picture then stays unset, which is why other methods test it before use.
    if (look.pic.empty()) return;
    // A record may name any type, but only those of the resource buildings have a picture for a plot.
    if (isPlot() && !imageMod::exists({"building", 1, look.pic})) return;
    imgBuilding_ = isPlot() ? imageMod::create(this, "building", 1, look.pic)
                            : display::newImage(this, "assets/unpack/buildings/" + look.pic);
    imgBuilding_->setScale(look.scale.value_or(isPlot() ? plotImageScale : 1));
}

Object BuildingObject::addTapArea() {
    // An empty plot takes the usual diamond, because the corners of its picture lie over its neighbours.
    const auto area = isPlot() ? look().clickRectRange.value_or(TapArea{.y = 20}) : look().clickRectRange;
    // Without a shape of its own, the whole building takes the taps.
    if (!area) return this;
    std::vector<Point> corners;
    // The list holds x and y in turn, so {0, -40, 60, 0} gives the corners (0, -40) and (60, 0).
    // An odd value at the end is ignored.
    for (std::size_t i = 0; i + 1 < area->vertices.size(); i += 2) {
        corners.push_back({area->vertices[i], area->vertices[i + 1]});
    }
    const auto polygon = display::newPolygon(this, {area->x, area->y}, std::move(corners));
    polygon->stroke = Color::black();
    polygon->strokeWidth = 2;
    polygon->alpha = area->alpha;
    return polygon;
}

Point BuildingObject::ringCenter() const {
    // Moves the ring towards the foot of the picture: a height of 200 at scale 0.65 lowers it by
    // 52. An empty plot has no picture and uses the offset alone.
    const double drop = imgBuilding_ ? 0.4 * imgBuilding_->height() * imgBuilding_->yScale : 0;
    return look().buttonOffset + Point{0, drop};
}

void BuildingObject::tapEffect(bool isOn) {
    constexpr double darkest = 0.7;
    constexpr double stepSize = 0.05;
    constexpr int stepsToWhite = 6;
    const auto shade = [this](double level) {
        for (const Object& part : {Object(imgBuilding_), maskImg}) {
            if (part) part->fill = {level, level, level};
        }
    };
    // An earlier pulse has to stop first, or it would go on shading over the new state, including
    // the white set when the effect is turned off.
    timer::cancel(colorTimer_);
    shade(isOn ? darkest : 1);
    if (!isOn) return;
    colorTimer_ = timer::times(this, 100ms, 0, [shade](int step) {
        // The brightness rises and falls in a cycle of 12 steps, or 1.2 seconds: step 0 gives 0.7,
        // step 6 gives 1 and step 12 gives 0.7 again.
        shade(1 - stepSize * std::abs(step % (2 * stepsToWhite) - stepsToWhite));
    });
}

std::string BuildingObject::typeName(std::string_view fallback) const {
    const auto row = buildingMod::getBuildingCfg(buildingType);
    return row ? row->Name : std::string(fallback);
}

void BuildingObject::setName(std::optional<std::string> name) {
    const Point offset = look().newNameOffset;
    // Stands above the building's upper edge; a larger y offset raises it further.
    setNamePlate(name.value_or(typeName()), {x + offset.x, y - height() / 2 - offset.y});
}

// The plate belongs to the building's parent, so its centre is in map coordinates. A new plate
// starts hidden, even if the one it replaces was showing.
void BuildingObject::setNamePlate(const std::string& name, Point center) {
    display::remove(nameGroup_);
    nameGroup_ = display::newGroup(parent(), center);
    nameGroup_->isVisible = false;
    imageMod::create(nameGroup_, "box", 1, "box_text_bg_3");
    uiMod::strokeText({.parent = nameGroup_, .x = -10, .str = name, .size = 26, .color1 = 1, .color2 = 11});
}

void BuildingObject::showName(bool isShown) {
    if (!nameGroup_) return;
    // Neighbouring buildings share the parent and could otherwise cover the plate.
    if (isShown) nameGroup_->toFront();
    nameGroup_->isVisible = isShown;
}

void BuildingObject::setLevel(int level, std::optional<int> type) {
    // The type has to change before the look is read. A look without a place for the level shows
    // no badge, and the stored level then stays as it was.
    if (type) lookType_ = *type;
    if (!look().lvOffset) return;
    lv_ = level;
    display::remove(lvGroup_);
    lvGroup_ = display::newGroup(this, *look().lvOffset);
    imageMod::create(lvGroup_, "other", 1, "lvbg");
    uiMod::numberUsingImage({.parent = lvGroup_,
                             .x = 12,
                             .value = std::max(level, 0),
                             .set = "building_lv_yellow",
                             .anchorX = 0.5,
                             .step = 9,
                             .yStep = -3,
                             .groupAnchorX = 0.5});
}

void BuildingObject::setIsLock(bool isLocked, LockPrompt prompt) {
    isLock_ = isLocked;
    lockPrompt_ = prompt;
    uiMod::imgFill(imgBuilding_, isLocked && prompt == LockPrompt::openingLevel ? "gray" : "");
    if (!isLocked) return;
    // Locking hides the level and drops both bars. Unlocking restores none of them; the caller has
    // to set them again.
    if (lvGroup_) lvGroup_->isVisible = false;
    cancelUpgrade();
    cancelProduce();
}

// An empty plot loses its picture and level, while an unbuilt fixed building stays at half
// strength under a marker.
void BuildingObject::setUnbuilt(bool isUnbuilt, std::optional<int> type) {
    if (isPlot()) {
        if (isUnbuilt) {
            // Emptying the member as well lets a later call see that the plot needs a picture.
            // Such a call has to name the type, or nothing is added.
            display::remove(std::exchange(imgBuilding_, {}));
            display::remove(lvGroup_);
        } else if (!imgBuilding_ && type) {
            addImage(clientSetting->lookOf(*type));
        }
        return;
    }
    if (imgBuilding_) imgBuilding_->alpha = isUnbuilt ? 0.5 : 1;
    if (!isUnbuilt) return display::remove(std::exchange(imgToBuild_, {}));
    // A repeated call keeps the marker, so its animation does not start twice.
    if (imgToBuild_) return;
    imgToBuild_ =
        imageMod::create(this, "other", 1, "build_round_icon", Point{look().barOffset.x, -50} + look().unbuiltOffset);
    animations::giftDynEffect(imgToBuild_,
                              {.tag = fmt::format("unbuiltEffect{}", place), .longYScale = 1, .shortYScale = 1});
}

void BuildingObject::showBuildMarker(bool isShown) {
    if (imgToBuild_) imgToBuild_->isVisible = isShown;
}

void BuildingObject::startMove() {
    if (lvGroup_ && isPlot()) lvGroup_->isVisible = false;
}

void BuildingObject::endMove() {
    if (lvGroup_) lvGroup_->isVisible = true;
}

void BuildingObject::setUpgrade(const Row<Building>& building) {
    // The old bar goes even when the new job turns out to be over or the building is locked.
    cancelUpgrade();
    // Uses the stored level, so setLevel has to come before this.
    const auto job = buildingJobs::upgrade(building, lv_);
    if (isLock_ || job.totalTime <= 0 || job.secondsLeft() <= 0) return;
    // The bar is a sibling of the building, placed in map coordinates. It does not follow the
    // building and has to be removed separately.
    upgradeGroup_ = display::make<UpgradeBar>(parent(), job);
    upgradeGroup_->setPosition(position() + look().barOffset);
    // The next level is worked out now, from the record as it stands at the start of the upgrade.
    upgradeGroup_->onDone = [this, next = logicMod::plusOne(building->Level)] { setLevel(next); };
}

void BuildingObject::cancelUpgrade() {
    display::remove(upgradeGroup_);
}

void BuildingObject::setProduce(const buildingJobs::Job& job) {
    cancelProduce();
    const bool isOver = job.totalTime <= 0 || job.secondsLeft() <= 0;
    // A finished job still gets a bar if recruits wait, since the bar carries their bubble.
    if (isLock_ || (isOver && !job.recruits)) return;
    produceGroup_ = display::make<ProduceBar>(parent(), job);
    produceGroup_->setPosition(position() + look().barOffset);
}

void BuildingObject::cancelProduce() {
    display::remove(produceGroup_);
}

void BuildingObject::setTopSprite(std::string_view name) {
    cancelTopSprite();
    // The sprite is kept at its end, so it stays until cancelTopSprite or a new sprite removes it.
    topSprite_ = sprNewMod::playSprite(this, name, {20, -80}, {.loopCount = 0, .removeAtEnd = false});
}

void BuildingObject::cancelTopSprite() {
    display::remove(topSprite_);
}

void BuildingObject::setHarvest() {
    const auto building = buildingMod::getBuildingInfo(place);
    // An existing badge is kept and not rebuilt, so repeated checks do not disturb it.
    if (display::exists(harvestGroup_) || !building || !buildingType::isResource(building->BuildingType)) return;
    harvestGroup_ = display::make<HarvestBadge>(parent(), building);
    harvestGroup_->setPosition(position() + (place == buildingPos::crystalWorkshop ? Point{60, -110} : Point{}));
}

void BuildingObject::cancelHarvest() {
    display::remove(harvestGroup_);
}

void BuildingObject::checkHarvest() {
    const auto building = buildingMod::getBuildingInfo(place);
    // The upgrade bar can remove itself, so the test is whether it still exists and not whether
    // the member is set. During an upgrade the badge is taken away.
    if (building && buildingMod::isWorthHarvesting(*building) && !display::exists(upgradeGroup_)) {
        setHarvest();
    } else {
        cancelHarvest();
    }
}

void BuildingObject::shakeHarvest() {
    if (display::exists(harvestGroup_)) harvestGroup_->harvestGroupShake();
}

void BuildingObject::getSelfHarvest() {
    if (harvestGroup_) harvestGroup_->getHarvest(false);
}

MapBuilding create(const BuildingOptions& options) {
    return display::make<BuildingObject>(options.parent, options);
}

}  // namespace buildingUtil
