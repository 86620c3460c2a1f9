/*
 * Draws the harvest bubble over a resource building and plays the harvest: amounts rise and icons
 * fly to the HUD's strip. A touch leads to getHarvest, which shows the amount, starts the flight,
 * sets the gather time and removes the badge. Texts and icons live in the global group and the
 * launches are timed on the badge's parent, so both outlast the badge.
 */
#include "game/city/screens/harvestBadge.h"

#include <fmt/format.h>

#include "base/random.h"
#include "core/runtime/serverClock.h"
#include "game/city/model/buildingState.h"
#include "game/city/model/harvest.h"
#include "game/city/model/levelFigures.h"
#include "game/rules/resourceOrder.h"
#include "platform/clock.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/widgets/labels.h"

namespace buildingUtil {
namespace {

// Launches are 200 ms apart and a flight takes 1 s, so several icons are in the air together.
constexpr int iconsInFlight = 6;
/// By resource.
constexpr std::array harvestSounds{sounds::harvestCrystal, sounds::harvestIron, sounds::harvestWood,
                                   sounds::harvestFood, sounds::harvestMithril};

// Gives screen coordinates by the resource's rank in displayOrder, not by its number: the first
// lies at x 30, the third at 30 + 2 * 120 = 270.
Point stripPlace(int resource) {
    const auto slot = std::ranges::find(resourceType::displayOrder, resource) - resourceType::displayOrder.begin();
    return {30 + 120.0 * static_cast<double>(slot), 20};
}

Image createIcon(const Group& parent, int resource, Point position) {
    return imageMod::create(parent, "other", 1, fmt::format("small_res_{}", resource), position);
}

void raiseAmount(std::int64_t amount, Point from, double rise) {
    const auto text = uiMod::plainText(
        {.parent = globalGroup(), .x = from.x, .y = from.y, .str = fmt::format("+{}", amount), .size = 30, .color = 6});
    tween::to(text, {.time = 1s, .y = from.y - rise, .alpha = 0.8, .onComplete = [text] { text->removeSelf(); }});
}

void raiseAmountInStrip(int resource, std::int64_t amount) {
    constexpr double rise = 40;
    // Starts 40 below the strip place, at y 60, and ends on it at y 20.
    raiseAmount(amount, stripPlace(resource) + Point{0, rise}, rise);
}

void flyIcon(int resource, Point from) {
    const Point target = stripPlace(resource);
    const auto icon = createIcon(globalGroup(), resource, from);
    timer::every(icon, 150ms, [icon] { icon->xScale = -icon->xScale; });
    // On arrival the flying icon is replaced by a fresh one that flashes at the target and then
    // removes itself.
    const auto arrive = [icon, resource, target] {
        icon->removeSelf();
        const auto flash = createIcon(globalGroup(), resource, target);
        animations::flashFloatEffect(flash, {.time = 160ms, .finishlistener = [flash] { flash->removeSelf(); }});
    };
    tween::to(icon, {.time = 1s, .x = target.x, .y = target.y, .onComplete = arrive});
}

}  // namespace

void HarvestBadge::build(const Row<Building>& building) {
    building_ = building;
    const int resource = levelFigures::resourceOf(building->BuildingType);
    const bool isFood = resource == resourceType::food;
    imageMod::create(this, "other", 1, "harvest_bg");
    createIcon(this, resource, {0, isFood ? -5.0 : -3.0})->setScale(isFood ? 1.2 : 1.1);
    display::newTouchArea(this, {0, 25}, {70, 50});
    uiMod::setAnchor(this, Anchor::bottom);

    // The tap does nothing of its own; harvesting hangs on the touch phases below.
    onTap([] {});
    onTouch([this, resource](const TouchEvent& event) {
        musicMod::play(nth(harvestSounds, resource));
        // The start of a touch only plays the sound. A finger that slides in from outside sends a
        // move, which is enough to harvest.
        if (event.phase == TouchPhase::moved || event.phase == TouchPhase::ended) {
            // The delay lets the handler return before the badge is removed. Several events can
            // each start a timer; the isRemoved check in getHarvest lets only the first one count.
            timer::after(this, 1ms, [this] { getHarvest(true); });
        }
    });
}

void HarvestBadge::harvestGroupShake() {
    // The random delay of 0 to 850 ms keeps neighbouring badges from waggling in step.
    animations::waggleEffect(this, {.delay = rng::between(0, 85) * 10ms});
}

void HarvestBadge::getHarvest(bool tapped) {
    if (isRemoved()) return;
    // Taken as a value before the badge goes, since the icons are launched after its removal.
    const Point origin = localToContent();
    // In a broken city no amount is shown, but the icons still fly and the gather time is still
    // set.
    if (!buildingMod::isCityBroken()) {
        // The amount must be read before LastGatherTime is set to now below.
        const auto amount = buildingMod::getHarvestAmount(*building_);
        raiseAmount(amount, origin, 100);
        if (tapped) raiseAmountInStrip(levelFigures::resourceOf(building_->BuildingType), amount);
    }
    flyHarvestIcons(parent(), building_->BuildingType, [origin] { return origin; });
    building_->LastGatherTime = serverClock::nowText();
    // Only a tapped harvest is queued here; otherwise the caller reports it.
    if (tapped) buildingMod::addResPosInList(building_->Position, deviceClock::now());
    removeSelf();
}

void flyHarvestIcons(const Object& owner, int type, std::function<Point()> origin) {
    if (!buildingType::isResource(type)) return;
    // The origin is called once per launch, so it may return a moving point.
    timer::times(owner, 200ms, iconsInFlight,
                 [type, origin](int) { flyIcon(levelFigures::resourceOf(type), origin()); });
}

void showStripGains(const ResVector& gains) {
    for (const int resource : resourceType::displayOrder) {
        // The strip does not show crystal.
        if (resource != resourceType::crystal) raiseAmountInStrip(resource, nth(gains, resource));
    }
}

}  // namespace buildingUtil
