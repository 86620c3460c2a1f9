/*
 * Plays short celebrations for things gained: a flying number banner, one award on a dimmed
 * screen, streams of resource icons, and a visit to the fields of the home map. The first three
 * build their objects in the global group and remove them in the callbacks that end the
 * animations, so a caller has nothing to clean up. Random starts and flight times scatter the
 * resource icons, while timers space out their waves and the amounts. The object at the end puts
 * the award, resource and harvest effects into the hooks of `celebrate`.
 */
#include "game/common/gainEffects.h"

#include <fmt/format.h>

#include "base/random.h"
#include "core/globals.h"
#include "core/hooks.h"
#include "game/city/sceneNames.h"
#include "game/common/celebrationParts.h"
#include "game/common/convertMod.h"
#include "game/common/model/celebrate.h"
#include "game/common/shineEffects.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/resourceOrder.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace gameUiMod {
namespace {

// Flies in two legs, with two thirds of the time for the way to a bend and one third from there to
// the bag. The bend lies two thirds of the way to a point 100 above the button, so the path passes
// about 67 above the straight line. The scale is about 0.53 at the bend, from (1 - 0.2) * 2 / 3,
// and 0.2 at the bag, where the group has faded out and is removed.
void sendToBag(const Group& pop) {
    using celebration::bagButton;
    constexpr Millis time = 200ms;
    constexpr double endScale = 0.2;
    const Point bend = SCREEN_CENTER + (bagButton - SCREEN_CENTER - Point{0, 100}) * (2.0 / 3);
    animations::chain(pop,
                      {{.time = time * 2 / 3, .x = bend.x, .y = bend.y, .scale = (1 - endScale) * 2 / 3},
                       {.time = time / 3, .x = bagButton.x, .y = bagButton.y, .scale = endScale, .alpha = 0}},
                      "olAwardEffect", [pop] { pop->removeSelf(); });
}

constexpr Millis longestFlight = 1100ms;
constexpr Millis flipTime = 150ms;

// The time is drawn for each icon, from 900 ms up to `longestFlight`, so icons that leave together
// land at different moments.
Image flyResourceIcon(const display::Frame& picture, Point start, Point slot, const std::string& tag) {
    const Image icon = display::newImage(globalGroup(), picture, start);
    tween::to(icon, {.time = Millis(rng::between(900, longestFlight.count())),
                     .x = slot.x,
                     .y = slot.y,
                     .tag = tag,
                     .onComplete = [icon] { icon->removeSelf(); }});
    return icon;
}

// A wave's icons set off together, so one timer turns them all, until the slowest has landed.
void flipTogether(std::vector<Image> icons) {
    // 1100 / 150 gives 7 whole flips.
    const int flips = static_cast<int>(longestFlight / flipTime);
    // The callback keeps the wave's handles, as it goes on turning icons that have already landed
    // and left the screen.
    timer::times(globalGroup(), flipTime, flips, [icons = std::move(icons)](int) {
        for (const Image& icon : icons) icon->xScale = -icon->xScale;
    });
}

void streamResource(int type, Point slot, const std::string& tag) {
    constexpr int waves = 6;
    // Drawn once for all waves: each wave leaves from the same 20 points, some of them up to 100
    // beyond the sides of the screen.
    std::array<Point, 20> starts;
    for (Point& start : starts) {
        start.x = rng::between(-100, static_cast<int>(SCREEN_W) + 100);
        start.y = rng::between(500, 1500);
    }
    // Captures by copy, because the timer still calls it after this function has returned. The
    // picture is looked up once, here.
    const auto launch = [=, picture = imageMod::frame({"other", 1, fmt::format("small_res_{}", type)})](int) {
        std::vector<Image> icons;
        icons.reserve(starts.size());
        for (const Point start : starts) icons.push_back(flyResourceIcon(picture, start, slot, tag));
        flipTogether(std::move(icons));
    };
    // The first wave leaves at once and the timer brings the other five, 200 ms apart: 6 * 20 =
    // 120 icons in all.
    launch(0);
    timer::times(globalGroup(), 200ms, waves - 1, launch);
}

void raiseAmount(std::int64_t amount, Point slot) {
    const Text text = uiMod::plainText(
        {.parent = globalGroup(), .x = slot.x, .y = 60, .str = fmt::format("+{}", amount), .size = 30, .color = 6});
    tween::to(text, {.time = 1s, .y = slot.y, .alpha = 0.8, .onComplete = [text] { text->removeSelf(); }});
}

}  // namespace

// The label hangs by its left end, so its x plus its width is where it stops, and the digits start
// 10 beyond that. A negative amount is shown as "+0".
Group showNumberBanner(const NumberBannerOptions& options) {
    const Group banner = display::newGroup(globalGroup(), {HALF_W, options.y});
    const Image label =
        uiMod::anchored(imageMod::create(banner, "text", 1, "text_effect_" + options.label, {-100, 0}), Anchor::left);
    uiMod::numberUsingPackImage({.parent = banner,
                                 .x = label->x + label->width() + 10,
                                 .value = fmt::format("+{}", std::max<std::int64_t>(options.amount, 0)),
                                 .set = "level_up_gold",
                                 .step = 24})
        ->setScale(1.1);

    animations::TipMoveOptions flight{
        .effectGroup = banner, .starGroup = starEffect(banner, {0, -100}, options.starTag), .delay = options.delay};
    if (options.goal) {
        flight.x = options.goal->x;
        flight.y = options.goal->y;
    }
    // The banner goes first, so `onGone` runs when it has already left the screen.
    flight.listener = [banner, onGone = options.onGone] {
        banner->removeSelf();
        animations::notify(onGone);
    };
    animations::tipMove(flight);
    return banner;
}

void createRoleNumAddEffect(NumberKind kind, std::int64_t amount, double y, Millis delay,
                            std::function<void()> onGone) {
    const bool isPower = kind == NumberKind::fightPower;
    NumberBannerOptions banner{.label = isPower ? "fight_power" : "wudao", .amount = amount, .y = y, .delay = delay};
    // The fight power leaves over the top edge at mid-width, and `wudao` shrinks towards the
    // origin. `other` shares the "wudao" lettering but gets no goal.
    if (kind != NumberKind::other) banner.goal = isPower ? Point{HALF_W, -100} : Point{};
    banner.onGone = [isPower, onGone = std::move(onGone)] {
        // Reset before `onGone`, so that the caller's callback already finds the held-back amount
        // at 0.
        if (isPower) fightPowerMod::setReudceFightPower(0);
        animations::notify(onGone);
    };
    showNumberBanner(banner);
}

Group onlineAwardEffect(const Award& award) {
    musicMod::play(sounds::reward);
    const Object mask = uiMod::createMaskLayer({.parent = globalGroup(), .alpha = 0.6});
    const Group pop = display::newGroup(globalGroup(), SCREEN_CENTER);
    createRayLine(pop);
    sprNewMod::playSprite(pop, "award_box_light", {0, -10})->setScale(2);
    headMod::newItemIcon({.parent = pop, .itemType = award.Type, .itemId = award.Id, .count = award.Count});

    // The tap is armed when the award has finished rising, so a tap in the first 100 ms does not
    // send it off. The mask goes as soon as it is tapped, and so cannot start the flight twice.
    const auto awaitTap = [mask, pop] {
        mask->onTap([mask, pop] {
            mask->removeSelf();
            sendToBag(pop);
        });
    };
    tween::to(pop, {.time = 100ms, .y = HALF_H - 100, .easing = easing::outQuad, .onComplete = awaitTap});
    return pop;
}

void showResourceAwardEffect(const std::array<std::int64_t, 5>& amounts, const std::string& tag) {
    logicMod::resourceSort([&](int type, int position) {
        const std::int64_t amount = nth(amounts, type);
        // A resource without a gain is skipped, but the positions of the others do not close up.
        if (amount <= 0) return;
        if (type == resourceType::food) musicMod::play(sounds::foodAward);
        // Positions count from 1 and stand 120 apart: position 3 gives x = 30 + 2 * 120 = 270.
        const Point slot{30.0 + (position - 1) * 120, 20};
        streamResource(type, slot, tag);
        // The amount appears at 700 ms, shortly before the first icons can land at 900 ms.
        timer::after(globalGroup(), 700ms, [amount, slot] { raiseAmount(amount, slot); });
    });
}

void showGetAllResHarvestEffect() {
    constexpr Point fields{2045, 1315};
    // Subtracting the fields' place from the screen's centre gives the map position that brings
    // the fields to the middle of the screen.
    convertMod::goto_({.pos = SCREEN_CENTER - fields, .listener = homeMapScene::showCollectAllEffect});
}

}  // namespace gameUiMod

const hookWiring::Answer answer{[] {
    // The wrappers fit the effects to the hooks: this one drops the returned group, and the next
    // leaves `tag` at its default.
    celebrate::onlineAward = [](Award award) { gameUiMod::onlineAwardEffect(award); };
    celebrate::resources = [](std::array<std::int64_t, 5> amounts) { gameUiMod::showResourceAwardEffect(amounts); };
    celebrate::harvestAll = gameUiMod::showGetAllResHarvestEffect;
}};
