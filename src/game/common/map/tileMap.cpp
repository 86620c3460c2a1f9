/*
 * Scrolls an isometric map by moving one group and reusing a limited pool of tile groups inside
 * it. While a finger drags, touches set the offset directly; lifting it leaves a velocity, which
 * the frame timer turns into glide steps. Both ways end in `reportMove`, which updates the centre
 * tile before telling the listener. Subclasses decide how an offset is reached, and use `recycle`
 * or `refillAll` to give back a group's content and fetch that of its new tile. `setUp` has to
 * come first, and `origin_` must be known before a group is moved.
 */
#include "game/common/map/tileMap.h"

#include "core/tables/clientSetting.h"
#include "game/world/model/worldLookups.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/maskLayer.h"

namespace {

constexpr Size tilePicture{463, 236};
constexpr double framesPerSecond = 60;

void giveBack(MapElement& element) {
    if (element) std::exchange(element, {})->setNouse();
}

void clear(TileContent& content) {
    for (auto* part : {&content.element, &content.decorate, &content.terrain, &content.fog}) giveBack(*part);
}

bool takeFog(TileContent& content, const MapElement& fog) {
    if (content.fog) return false;
    content.fog = fog;
    // A static element stays under the fog; another kind goes back to its pool.
    if (content.element && !content.element->isStatic) giveBack(content.element);
    return true;
}

bool takeElement(TileContent& content, const MapElement& element) {
    // An occupied tile refuses, so no element is overwritten without its `setNouse`. Under fog
    // only an element that has a `horizonRange` is accepted, and it drives the fog away.
    if (content.element || (content.fog && !element->horizonRange)) return false;
    giveBack(content.fog);
    content.element = element;
    element->alpha = 0;
    tween::to(element, {.time = 250ms, .alpha = 1});
    if (content.decorate && !element->isMonster) content.decorate->isVisible = false;
    return true;
}

}  // namespace

void TileMapObject::setUp(const TileMapOptions& options) {
    options_ = options;
    options_.parent = {};
    centre_ = options.centre;
    size_ = options.size.value_or(worldMapLogicMod::getWorldSize());
    mapImgW = tilePicture.width * clientSetting->world.scaleNum;
    mapImgH = tilePicture.height * clientSetting->world.scaleNum;

    scrollGroup = display::make<myWidget::MapGroup>(this);
    scrollGroup->onTouch([this](const TouchEvent& event) { handleTouch(event); });
    scrollGroup->onTap([this](const TapEvent& event) {
        const auto group = groupUnder(event.point());
        if (group && options_.tileTapListener) options_.tileTapListener(group);
    });
    timer::everyFrame(this, [this](Millis) { advanceFrame(); });
}

void TileMapObject::buildPool(int rows, int columns) {
    const auto ground = display::newGroup(scrollGroup);
    ground->readsShrunkCopies = true;
    const auto frame = imageMod::frame({"tile", 1, options_.tileImgPath});
    pool_.resize(rows);
    for (auto& row : pool_) {
        while (std::ssize(row) < columns) {
            row.push_back(display::make<TileGroup>(ground));
            display::newImage(row.back(), frame)->setScale(clientSetting->world.scaleNum);
        }
    }
}

void TileMapObject::release() {
    options_ = {};
    pool_.clear();
}

Point TileMapObject::project(MapTile tile) const {
    // A step in X goes half a tile right and half a tile down, a step in Y half a tile left and
    // half down. Tile (3, 2) is 2 and 1 steps away, so it lies half a width right and one and a
    // half heights below tile (1, 1).
    const Point steps{tile.x - 1.0, tile.y - 1.0};
    return {(steps.x - steps.y) * mapImgW / 2, (steps.x + steps.y) * mapImgH / 2};
}

Point TileMapObject::unproject(Point place) const {
    const double across = place.x / mapImgW;
    const double down = place.y / mapImgH;
    return {down + across + 1, down - across + 1};
}

MapTile TileMapObject::nearestTile(int tileX, int tileY) const {
    return {std::clamp(tileX, 1, size_), std::clamp(tileY, 1, size_)};
}

Point TileMapObject::calContentPos(int tileX, int tileY) const {
    if (!origin_) return SCREEN_CENTER;
    return scrollGroup->position() + (*origin_ + project({tileX, tileY})) * scrollGroup->xScale;
}

std::vector<Shared<TileGroup>> TileMapObject::tileGroups() const {
    std::vector<Shared<TileGroup>> groups;
    for (const auto& row : pool_) groups.insert(groups.end(), row.begin(), row.end());
    return groups;
}

Shared<TileGroup> TileMapObject::findTileGroup(MapTile tile) const {
    if (!origin_) return {};
    for (const auto& row : pool_) {
        for (const auto& group : row) {
            if (group->tile == tile) return group;
        }
    }
    return {};
}

Shared<TileGroup> TileMapObject::groupUnder(Point onScreen) const {
    if (!origin_) return {};
    // The diamonds are the unit squares about the whole coordinates.
    const Point place = unproject(onScreen - scrollGroup->position() - *origin_);
    // Rounds to the nearest whole coordinate. The floor matters left of zero: -0.7 becomes -1,
    // where the cast alone would cut -0.2 to 0.
    return findTileGroup({static_cast<int>(std::floor(place.x + 0.5)), static_cast<int>(std::floor(place.y + 0.5))});
}

void TileMapObject::moveGroup(TileGroup& group, MapTile tile) const {
    group.tile = tile;
    group.setPosition(*origin_ + project(tile));
}

void TileMapObject::fill(TileGroup& group) {
    if (isStopped_ || !options_.getPosElementListner) return;
    // Overwrites the old content without giving it back, so callers clear the group first. They
    // also move it first, since the parts are placed at the group's position.
    group.content = options_.getPosElementListner(group.tile.x, group.tile.y);
    for (const auto& part : {group.content.element, group.content.decorate, group.content.terrain, group.content.fog}) {
        if (part) part->standAt(group.position());
    }
}

void TileMapObject::recycle(TileGroup& group, MapTile tile) {
    // Has to run before `moveGroup`, which overwrites the old tile.
    if (options_.tileMoveListener) options_.tileMoveListener(group.tile);
    clear(group.content);
    moveGroup(group, tile);
    fill(group);
}

void TileMapObject::refillAll() {
    // Once stopped, `fill` does nothing, so clearing here would leave the map bare.
    if (isStopped_) return;
    const auto groups = tileGroups();
    for (const auto& group : groups) clear(group->content);
    for (const auto& group : groups) fill(*group);
}

void TileMapObject::trackCentre() {
    const auto group = groupUnder(SCREEN_CENTER);
    if (!group) return;
    const MapTile tile = group->tile;
    // The pool reaches past the map's edges. A tile such as (0, 5) clamps to (1, 5), differs from
    // itself, and so never becomes the centre.
    if (tile == centre_ || tile != nearestTile(tile.x, tile.y)) return;
    if (options_.moveOtherPosListner) options_.moveOtherPosListner(tile);
    centre_ = tile;
}

std::optional<double> TileMapObject::middleRowCrossing(Point top, Point corner, Point bottom) const {
    const Point middle = SCREEN_CENTER - scrollGroup->position();
    for (const auto& [from, to] : {std::pair(top, corner), std::pair(corner, bottom)}) {
        // Each edge must run downwards. The strict comparison also rules out a level edge, and
        // with it a division by zero. For an edge from (100, 0) to (0, 50) and a middle at (30,
        // 20), the crossing is at x = 100 - 100 * 20 / 50 = 60, so the result is 30.
        if (middle.y <= from.y || middle.y >= to.y) continue;
        return from.x + (to.x - from.x) * (middle.y - from.y) / (to.y - from.y) - middle.x;
    }
    return {};
}

bool TileMapObject::addMapElement(int tileX, int tileY, const MapElement& element, bool isFog) {
    const auto group = isStopped_ ? nullptr : findTileGroup({tileX, tileY});
    const bool isTaken = group && (isFog ? takeFog(group->content, element) : takeElement(group->content, element));
    if (isTaken) {
        element->standAt(group->position());
    } else {
        // A refused element is given back here, so after a false result the caller must not go on
        // using it.
        element->setNouse();
    }
    return isTaken;
}

std::vector<int> TileMapObject::delTileGroupElement(int tileX, int tileY) {
    const auto group = findTileGroup({tileX, tileY});
    if (!group) return {};
    std::vector<int> ranges;
    TileContent& content = group->content;
    if (content.element) {
        // Read before `giveBack` empties the slot. Equal ranges are listed once: 3 and 3 give {3},
        // 2 and 3 give {2, 3}.
        for (const auto range : {content.element->otherHorizonRange, content.element->horizonRange}) {
            if (range && (ranges.empty() || ranges.back() != *range)) ranges.push_back(*range);
        }
    }
    giveBack(content.element);
    if (content.decorate) content.decorate->isVisible = true;
    return ranges;
}

void TileMapObject::removeFog(int tileX, int tileY, bool isInstant) {
    const auto group = findTileGroup({tileX, tileY});
    // Emptying the slot first lets the tile take new content while the old fog is still fading.
    const MapElement fog = group ? std::exchange(group->content.fog, {}) : nullptr;
    if (!fog) return;
    if (isInstant) return fog->setNouse();
    // With the centre at X 10, fog on X 12 drifts 300 to the right and fog on X 8 drifts 100 to
    // the left.
    const double drift = (tileX - centre_.x + 1) * 100;
    tween::to(fog, {.time = 400ms, .x = fog->x + drift, .alpha = 0, .onComplete = [fog] { fog->setNouse(); }});
}

void TileMapObject::tapEffect(const Shared<TileGroup>& group, std::function<void()> onDone, Millis time) {
    // The flash hangs on the map, not on `scrollGroup`, so the scroll offset is added by hand.
    const auto flash = display::newPolygon(this, group->position() + scrollGroup->position(),
                                           {{0, -mapImgH / 2}, {mapImgW / 2, 0}, {0, mapImgH / 2}, {-mapImgW / 2, 0}});
    const auto blocker = uiMod::createTouchBlocker();
    // Tied to the flash's removal, so the blocker goes with it however the flash ends.
    flash->onRemove([blocker] { blocker->removeSelf(); });
    flash->alpha = 0.5;
    const auto finish = [flash, onDone] {
        flash->removeSelf();
        if (onDone) onDone();
    };
    const auto fadeOut = [=] { tween::to(flash, {.time = time, .alpha = 0.01, .onComplete = finish}); };
    tween::to(flash, {.time = time, .alpha = 0.4, .onComplete = fadeOut});
}

void TileMapObject::stop() {
    velocity_ = {};
    dragStartOffset_.reset();
    isStopped_ = true;
}

void TileMapObject::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && origin_ && !isStopped_) {
        input::setFocus(scrollGroup, event.id);
        dragStartOffset_ = scrollGroup->position();
        dragStartTime_ = event.time;
        velocity_ = {};
        return;
    }
    if (!dragStartOffset_) return;

    const Point travel = event.travel();
    if (event.phase == TouchPhase::moved) {
        // Measured from the drag's start, so the limit holds for the whole drag and not for each
        // event.
        scrollTo(*dragStartOffset_ + Point{std::clamp(travel.x, -dragLimit_.x, dragLimit_.x),
                                           std::clamp(travel.y, -dragLimit_.y, dragLimit_.y)});
        return reportMove();
    }
    const double seconds = event.time > dragStartTime_ ? (event.time - dragStartTime_) / 1s : 0.01;
    const auto speed = [&](double distance) {
        // The mean speed of the whole drag, in points a frame: 600 points in 0.25 s make 2400 a
        // second, or 40 a frame, which a limit of 20 halves.
        const double perFrame = std::floor(distance / seconds / framesPerSecond);
        return speedLimit_ ? std::clamp(perFrame, -*speedLimit_, *speedLimit_) : perFrame;
    };
    velocity_ = {speed(travel.x), speed(travel.y)};
    dragStartOffset_.reset();
    input::clearFocus(event.id);
}

// `isGliding_` outlives the velocity by one frame, so the end of a glide is reported exactly once,
// also when a touch or `stop` ended it.
void TileMapObject::advanceFrame() {
    if (velocity_ != Point{} && origin_) {
        isGliding_ = true;
        glide();
        reportMove();
    } else if (std::exchange(isGliding_, false) && options_.stopMoveListener) {
        options_.stopMoveListener(centre_);
    }
}

void TileMapObject::reportMove() {
    trackCentre();
    if (options_.moveUpdateListner) options_.moveUpdateListner(centre_);
}
