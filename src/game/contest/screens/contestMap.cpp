/*
 * Builds the scrollable contest map and keeps its manors, marching lines, bandits and opening
 * banner in step with the contest's messages. An attack locks its manor and sends a line towards
 * it; on arrival the line is removed and the manor plays the strike. A battle result that comes in
 * meanwhile is stored on the manor and reaches the result popup through the manor's callback.
 * Manors also report troop counts and the opening countdown, which the map passes to the overlay
 * and the banner. `build` must run before any of the updates, and `cleanMap` stops the running
 * effects.
 */
#include "game/contest/screens/contestMap.h"

#include <cmath>

#include "base/random.h"
#include "game/contest/model/contestBackEnd.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestAttack.h"
#include "game/contest/screens/contestEffects.h"
#include "game/contest/screens/contestOverlay.h"
#include "game/rules/tableLookups.h"
#include "platform/clock.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"

namespace {

constexpr auto lineFadeTag = "mapLineTransEffect";
constexpr auto noticeFadeTag = "hegemonyNoticeEffect";
constexpr auto openingTag = "lordOpenEffect";
// Length of a march in seconds of server time, as `setMovePhase` takes it.
constexpr std::int64_t marchSeconds = 3;
// The banner shows the countdown only for its last seconds, from 5 down to 0.
constexpr int bannerSeconds = 5;

trialsUi::LineColor lineColor(const ManorAttack& attack) {
    // The player is tested before the alliance, so their own march stays green even if they also
    // count as a member. Members are light blue and everyone else is red.
    if (pvpMod::ifSelf(attack.RoleGuid)) return {14, 243, 14};
    if (pvpMod::ifOwnMember(attack.Extra, true)) return {0, 200, 255};
    return {244, 43, 43};
}

/// A point on a circle of 200 to 400 points about the manor.
Point startAround(Point manor) {
    const int r = rng::between(20, 40);
    const int k = rng::between(-r, r);
    const double radius = 10.0 * r;
    const double d = 10.0 * k;
    const double sign = rng::fraction() < 0.5 ? -1 : 1;
    // The height of the circle at offset `d`, from sqrt(R² - d²), written as a product. `k` stays
    // within -r and r, so the root is never taken of a negative number. With r 25 and k 15, R is
    // 250 and d is 150, the root of 400 * 100 is 200, and the start lies 150 left of the manor and
    // 200 above or below it.
    const double e = std::floor(sign * std::sqrt((radius + d) * (radius - d)));
    return {manor.x - d, manor.y - e};
}

std::string centreName() {
    return pvpMod::getPvpType() == ContestKind::expedition ? "威远城" : "龙门山庄";
}

}  // namespace

void ContestMapObject::build(const Group& view, ContestTaskList tasks) {
    // Stored first, because `addManors` hands the list to every manor it makes.
    tasks_ = std::move(tasks);
    // The map's position runs from 0, its left or top edge at the screen's, to screen size less
    // map size, its far edge at the screen's. The arrow is turned again on scrolling and on each
    // frame.
    MapScrollViewObject::build({.mapSize = mapSize,
                                .minLimitX = 0,
                                .maxLimitX = SCREEN_W - mapSize.width,
                                .minLimitY = 0,
                                .maxLimitY = SCREEN_H - mapSize.height,
                                .scrollListener = [this](const TouchEvent&) { resetArrow(); },
                                .enterFrameListener = [this] { resetArrow(); }});
    const bool isExpedition = pvpMod::getPvpType() == ContestKind::expedition;
    const auto background = display::newImage(
        this, isExpedition ? "assets/unpack/bg/cross_realm_map.jpg" : "assets/unpack/bg/hegemony_map.jpg");
    // Anchored at its top left corner, so points on the picture equal the map's own coordinates
    // and manor rows can be placed by their X and Y directly.
    background->anchorX = 0;
    background->anchorY = 0;
    setPosition(HALF_W - mapSize.width / 2, HALF_H - mapSize.height / 2);
    addArrow(view);
    addManors();
    // Created after the manors, so the marching lines are drawn above them.
    lineLayer_ = display::newGroup(this);
    addOpeningBanner(view);
}

void ContestMapObject::release() {
    MapScrollViewObject::release();
    overlay = nullptr;
    topBar = nullptr;
    btnGroup = nullptr;
    arrow_ = nullptr;
    banner_ = nullptr;
    bandits_.clear();
    tasks_ = nullptr;
}

void ContestMapObject::addManors() {
    // All manors share these three groups, so one manor's parts in a higher layer are drawn over
    // every manor's parts in a lower one.
    const ManorLayers layers{display::newGroup(this), display::newGroup(this), display::newGroup(this)};
    for (const auto& row : pvpMod::backEnd().manors.rows()) {
        const auto manor = display::make<ManorItemObject>(this, Ref<const ManorRow>(&row), tasks_, layers);
        manor->setPosition(row.X, row.Y);
        manor->onOwnTroops = [this](std::int64_t inManor, std::int64_t atHome) {
            // `release` drops the overlay, so a manor's report may find none and is then ignored.
            if (overlay) overlay->disciplestateBar(inManor, atHome);
        };
        manor->onOpeningTime = [this](std::int64_t seconds) { updateLordOpenTime(seconds); };
        manor->onOpened = [this] { showLordFightOpen(); };
        manor->onResult = [](const ContestBattle& result) { pvpUi::battleResult(result); };
        // The callback is stored in the manor itself, so it holds a plain pointer; a counted
        // reference would make the manor keep itself alive. `item` turns the id back into a proper
        // reference when tapped.
        const ManorItemObject* raw = manor.get();
        manor->onTapped = [this, raw] { onManorTapped(item(raw->id())); };
        // The place in this list is what `item` relies on: rows must come in id order, starting at
        // 1 without gaps.
        manors_.push_back(manor);
    }
}

ManorItem ContestMapObject::item(int manorId) const {
    // Ids start at 1, so manor 3 is at index 2. Anything outside the list gives null, and callers
    // treat that as nothing to do. The test for less than 1 comes first, as a negative id would
    // turn into a huge unsigned number.
    if (manorId < 1 || std::size_t(manorId) > manors_.size()) return nullptr;
    return manors_[std::size_t(manorId) - 1];
}

void ContestMapObject::addArrow(const Group& view) {
    // The arrow hangs on the view, not on the map, so it stays put while the map scrolls. That is
    // why `calPosFunc` has to add the map's position to turn a map point into a screen point.
    arrow_ = mapUiMod::createSelfArrow({.parent = view,
                                        .calPosFunc =
                                            [this](Point point) {
                                                return Point{point.x + x, point.y + y};
                                            },
                                        .viewPos = {HALF_W, HALF_H},
                                        .findTarget = [] { return pvpMod::getSelfManorPos(); },
                                        .scaleNum = 1000,
                                        .listener =
                                            [this] {
                                                // The player may hold no manor, in which case a tap
                                                // on the arrow does nothing.
                                                if (const auto manor = pvpMod::getSelfManorPos()) bringToCentre(*manor);
                                            }});
}

void ContestMapObject::bringToCentre(Point point) {
    // A map point appears on screen at its own position plus the map's, so moving the map to half
    // the screen less the point puts it in the middle.
    scrollToPosition(
        {.x = HALF_W - point.x, .y = HALF_H - point.y, .time = 100ms, .onComplete = [this] { resetArrow(); }});
}

void ContestMapObject::resetArrow() {
    // Passes the map point now under the middle of the screen. The check matters because the
    // scroll view is built, with its listeners, before the arrow exists, and `release` drops it
    // again.
    if (arrow_) arrow_->resetAngle({HALF_W - x, HALF_H - y});
}

void ContestMapObject::updateVilaState(int manorId, const ManorState& record) {
    if (const auto manor = item(manorId)) manor->updateState(record);
}

void ContestMapObject::updateAllVilaState(const std::vector<ManorState>& records) {
    for (const auto& record : records) updateVilaState(record.ManorId, record);
}

void ContestMapObject::updateBuff(int manorId, const ManorBuff& buff) {
    if (const auto manor = item(manorId)) manor->createIcon(buff);
}

void ContestMapObject::initRoleStatus(const ContestRoleStatus& status) {
    // Set before the arrow is turned, since the arrow looks up the player's manor through
    // `pvpMod`.
    pvpMod::setPvpRoleData(status);
    resetArrow();
}

void ContestMapObject::saveResult(int manorId, const ContestBattle& result) {
    const auto manor = item(manorId);
    if (!manor) return;
    // A result whose line has already struck would otherwise wait for somebody else's line.
    if (!manor->isLocked() && !manor->isStriking()) return pvpUi::battleResult(result);
    manor->saveBattleResult(result);
}

void ContestMapObject::createMapLine(int manorId, const ManorAttack& attack) {
    const auto manor = item(manorId);
    if (!manor) return;
    // Locked before the line sets off, so `saveResult` sees the march and keeps a result back
    // until the strike.
    manor->lockVila();
    manor->saveNewInfo(attack);

    const Point target{manor->x, manor->y};
    Point start = startAround(target);
    const auto portal = sprNewMod::playSprite(lineLayer_, "hegemony_trans", {start.x, start.y - 100});
    portal->setScale(2);
    // Troops that leave another manor march from there, and the portal is hidden. If that manor is
    // not on the map, the random start and its portal stay.
    if (attack.LeaveManor) {
        if (const auto left = item(*attack.LeaveManor)) {
            start = {left->x, left->y};
            portal->isVisible = false;
        }
    }

    // Identifies this line in `lines_`, so `cleanFoot` can find it on arrival.
    const int id = int(deviceClock::now() % 100000) + rng::between(100, 500);
    const auto line = trialsUi::createTrialsLine(lineLayer_, start, target, {}, lineColor(attack));
    const ManorItemObject* raw = manor.get();
    const int targetId = raw->id();
    line->onArrive = [this, portal, id, targetId] {
        display::remove(portal);
        cleanFoot(id);
        if (const auto struck = item(targetId)) struck->playAtkEffect();
    };
    lines_.push_back({id, line});
    const std::int64_t now = logicMod::getNowServerTime();
    // The march is tied to server time: one starting at second 1000 arrives at 1003. The fade-in
    // below runs during the march and does not delay it.
    line->setMovePhase(now, now + marchSeconds);
    line->alpha = 0;
    tween::to(line, {.time = 800ms, .alpha = 1, .tag = lineFadeTag});
}

void ContestMapObject::cleanFoot(int lineId) {
    const auto found = std::ranges::find(lines_, lineId, &MarchLine::id);
    // An unknown id is ignored, as when `cleanMap` has already emptied the list.
    if (found == lines_.end()) return;
    found->line->clean();
    display::remove(found->line);
    // Erased last, because `found` refers to the entry and is used by both steps before.
    lines_.erase(found);
}

void ContestMapObject::addOpeningBanner(const Group& view) {
    banner_ = display::newGroup(view, {HALF_W, 401});
    banner_->isVisible = false;
    imageMod::create(banner_, "box", 2, "box_hegemony_lord_open_bg");
    // The countdown's three texts share one group, so `showLordOpen` can swap them for the opened
    // text in a single step.
    bannerRow_ = display::newGroup(banner_);
    // Right-aligned at -30, while the closing words are left-aligned at 30. This leaves 60 points
    // for the seconds, whatever the length of the centre's name.
    const auto name = uiMod::strokeText({.parent = bannerRow_,
                                         .x = -30,
                                         .str = centreName() + "将在",
                                         .size = 26,
                                         .color1 = 1,
                                         .color2 = 12,
                                         .anchor = Anchor::right});
    bannerSeconds_ = uiMod::strokeText({.parent = bannerRow_, .str = "5s", .size = 26, .color1 = 8, .color2 = 12});
    uiMod::strokeText({.parent = bannerRow_,
                       .x = 30,
                       .str = "后开启",
                       .size = 26,
                       .color1 = 1,
                       .color2 = 12,
                       .anchor = Anchor::left});
    bannerOpened_ =
        uiMod::strokeText({.parent = banner_, .str = centreName() + "已开启!", .size = 26, .color1 = 1, .color2 = 12});
    bannerOpened_->isVisible = false;
}

void ContestMapObject::updateLordOpenTime(std::int64_t seconds) {
    // Seconds outside 0 to 5 hide the banner, so 6 and -1 show nothing while 0 is still shown.
    if (seconds < 0 || seconds > bannerSeconds) {
        banner_->isVisible = false;
        return;
    }
    // The entrance plays only when the banner turns visible, not on every tick.
    if (!banner_->isVisible) {
        banner_->isVisible = true;
        animations::apply8(banner_, {.tag = openingTag});
    }
    const auto text = std::to_string(seconds) + "s";
    // Repeated reports of the same second do not restart the digit's animation. The text starts as
    // "5s", so on a first call with 5 only the banner itself animates.
    if (bannerSeconds_->getText() == text) return;
    bannerSeconds_->setText(text);
    animations::apply8(bannerSeconds_, {.parent = banner_, .tag = openingTag});
}

void ContestMapObject::showLordFightOpen() {
    showLordOpen();
}

void ContestMapObject::showLordOpen() {
    // The announcement is made once per map, however many times a manor reports the opening.
    if (hasOpened_) return;
    hasOpened_ = true;
    bannerRow_->isVisible = false;
    bannerOpened_->isVisible = true;
    banner_->isVisible = true;
    // The callbacks hold their own reference to the banner, because `release` clears `banner_` and
    // they may run later. The banner hides one second after its animation ends.
    animations::apply8(banner_, {.tag = openingTag, .listener = [banner = banner_] {
                                     timer::after(banner, 1000ms, [banner] { banner->isVisible = false; });
                                 }});
}

void ContestMapObject::cleanMap() {
    // The tweens are stopped before the lines are cleaned, so no fade goes on working on a line
    // that has been dropped.
    tween::cancelTag(lineFadeTag);
    tween::cancelTag(noticeFadeTag);
    tween::cancelTag(openingTag);
    while (!lines_.empty()) {
        lines_.back().line->clean();
        lines_.pop_back();
    }
    for (const auto& manor : manors_) manor->cancelEffect();
}

void ContestMapObject::createImperialMarker() {
    // Scenery only: the marker has no tap handler and is not in `manors_`, so `item` cannot find
    // it.
    const auto marker = display::newGroup(this, {1150, 900});
    imageMod::create(marker, "building", 2, "manor_building_lord");
    imageMod::create(marker, "other", 1, "world_map_element_name_bg", {0, 112})->setScale(1.2, 2);
    uiMod::strokeText({.parent = marker, .y = 112, .str = "皇城", .size = 22, .color1 = 21, .color2 = 12});
}

void ContestMapObject::createMonster(const std::vector<pvpUi::BanditRecord>& bandits) {
    for (const auto& bandit : bandits) {
        const auto mark = display::newGroup(this, pvpMod::getPvpMonsterCoordinate(bandit.Coordinate));
        sprNewMod::playSprite(mark, "bandit", {}, {.loopCount = 0, .removeAtEnd = false});
        display::GroupObject* raw = mark.get();
        // The handler belongs to the mark, so it keeps a plain pointer to it, made into a `Group`
        // again on a tap; a counted one would never let the mark go. The record is copied, as the
        // caller's list may be gone by then.
        mark->onTap([this, raw, bandit] {
            pvpUi::monsterInfoBox(Group(raw), bandit, ContestMap(this));
            return true;
        });
        bandits_.push_back({bandit.Id, mark});
    }
}

namespace pvpMapDialog {

ContestMap newMap(const Group& view, const ContestTaskList& tasks) {
    // The first `view` is the display parent; the second goes to `build` with the tasks, for the
    // arrow and the banner, which must not scroll with the map.
    return display::make<ContestMapObject>(view, view, tasks);
}

}  // namespace pvpMapDialog
