/*
 * Plays the chest screen for gained goods, and smaller reward effects beside it. The two chest
 * entry points drop empty goods and supply a layout function; `showChestScreen` runs the shared
 * sequence. The chest shakes, opens and rises, then the lights and cells appear, and only after
 * that can the player claim. Claiming closes the screen and passes the goods to the award banners.
 * As these steps run long after the entry point has returned, their callbacks hold copies of the
 * lists and handles.
 */
#include "game/common/awardBox.h"

#include <algorithm>

#include "core/globals.h"
#include "core/hooks.h"
#include "game/common/awardGain.h"
#include "game/common/celebrationParts.h"
#include "game/common/model/show.h"
#include "game/common/shineEffects.h"
#include "game/role/model/levelMod.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"

namespace gameUiMod {
namespace {

using namespace celebration;

// Used by `openChest` for the rise and by `lightUp` for the place of the light. Both must use the
// same value, or the glow misses the chest.
constexpr double chestRise = 250;
constexpr double chestScale = 1.5;

/// A business item is drawn from its activity's row; without one, from its own fields.
Awards looksOf(Awards awards, const std::vector<BusinessRow>& business) {
    for (Award& award : awards) {
        if (award.Type != enums::goodsType::BUSINESS_ITEM) continue;
        const auto row = std::ranges::find(business, award.Id, &BusinessRow::ItemId);
        if (row == business.end()) continue;
        award.ImgId = row->ImgId;
        award.ItemLv = row->ItemLv;
    }
    return awards;
}

// Runs before the layout is chosen, because the number of goods left decides where they are
// placed.
Awards withoutEmpty(Awards awards) {
    std::erase_if(awards, [](const Award& award) { return award.Count <= 0; });
    return awards;
}

std::vector<AwardCell> addCells(const Group& parent, const Awards& awards, const std::vector<BusinessRow>& business,
                                double y) {
    // `looksOf` changes only picture and level in its own copy, so `looks` keeps the length and
    // order of `awards` and the two lists match item by item.
    const Awards looks = looksOf(awards, business);
    // One item stands in the middle. Two start 100 left of it with a step of 200, so they lie
    // evenly around it. Other counts start at x 140 with the default step.
    if (awards.size() == 1) return addAwardCells(parent, awards, looks, {HALF_W, y});
    if (awards.size() == 2) return addAwardCells(parent, awards, looks, {HALF_W - 100, y}, 200);
    return addAwardCells(parent, awards, looks, {140, y});
}

std::vector<AwardCell> addSection(const Group& parent, const std::string& heading, Awards awards,
                                  const std::vector<BusinessRow>& business, double y) {
    imageMod::create(parent, "other", 1, "title_bg_2", {HALF_W, y});
    uiMod::strokeText({.parent = parent, .x = HALF_W, .y = y, .str = heading, .size = 26, .color1 = 2, .color2 = 12});
    // A section has room for one row of three. The minimum keeps a shorter list from being padded
    // with default awards. Only this copy is cut, so the claim still hands over the full list.
    awards.resize(std::min<std::size_t>(awards.size(), 3));
    return addCells(parent, awards, business, y + 92);
}

/// Shakes, springs open and rises.
void openChest(const Group& chest, std::function<void()> onRisen) {
    const Image closed = imageMod::create(chest, "button", 1, "btn_box");
    closed->setScale(chestScale);
    // The closed picture is swapped for the open one within the same group, so the rise moves the
    // group and whatever picture it holds. The end point is reckoned from where the chest stands
    // now.
    const auto spring = [chest, closed, onRisen] {
        closed->removeSelf();
        musicMod::play(sounds::reward);
        const Image open = imageMod::create(chest, "button", 1, "btn_box_open");
        open->setScale(chestScale);
        tween::from(open, {.time = 80ms, .y = 20, .yScale = 0.95, .easing = easing::inOutBack});
        tween::to(chest, {.time = 200ms,
                          .delay = 50ms,
                          .y = chest->y - chestRise,
                          .easing = easing::inOutBack,
                          .onComplete = onRisen});
    };
    const auto shake = [closed](animations::Listener next) {
        animations::apply1(closed, {.addTime = -8ms, .listener = std::move(next)});
    };
    // Nested so that the second shake starts when the first reports its end; the chest springs
    // open 80 ms after the second.
    shake([=] { shake([=] { timer::after(chest, 80ms, spring); }); });
}

void lightUp(const Group& screen, const Group& backdrop) {
    // The chest starts in the screen's centre, so this is where it stands after its rise.
    const Point chestPlace{HALF_W, HALF_H - chestRise};
    createRayLine(backdrop, chestPlace);
    // The lights go into `backdrop`, which was created before the chest and so lies behind it. The
    // title goes onto the screen itself.
    addAwardLight(backdrop, chestPlace + Point{0, -10}, 2.2);
    growIn(addTurningLight(backdrop, chestPlace + Point{0, -10}), 100ms);
    const auto title = addShineTitle(screen, {HALF_W, HALF_H - 190}, {"text", 1, "gain_text"});
    growIn(title, 300ms, [title] { title->startSweep(); });
    addStarField(screen);
}

using LayOut = std::function<std::vector<AwardCell>(const Group& screen)>;

Group showChestScreen(const AwardBoxOptions& options, LayOut layOut) {
    const Screen screen = newScreen();
    // The status holds for the life of the screen. It is reset on removal and not in `claim`, so
    // it also ends when the screen goes some other way.
    levelMod::setOtherEffectStatus(true);
    screen->onRemove([] { levelMod::setOtherEffectStatus(false); });

    const auto claim = [screen, options] {
        screen->close([&] { showNewGettAwardEffect({.itemList = options.itemList, .notInBag = options.notInBag}); },
                      options.closeListener);
    };
    // Neither way to claim exists until `revealCells` calls this, so a tap while the chest is
    // still opening claims nothing.
    const auto offerClaim = [screen, claim, hasButton = options.btnVisible] {
        screen->mask->onTap(claim);
        if (!hasButton) return;
        myWidget::textButton(
            {.parent = screen, .x = HALF_W, .y = HALF_H + 400, .text = "点击领取", .onRelease = claim});
    };

    const Group backdrop = display::newGroup(screen);
    const Group chest = display::newGroup(screen, SCREEN_CENTER);
    openChest(chest, [=] {
        lightUp(screen, backdrop);
        revealCells(layOut(screen), 80ms, offerClaim);
    });
    return screen;
}

// The bobbing runs on the inner group and the holder is returned, so a caller can place or move
// the holder without disturbing the animation.
Group newBobbing(const Group& parent, Point position, const ImageRef& picture) {
    const Group holder = display::newGroup(parent, position);
    const Group bobbing = display::newGroup(holder);
    imageMod::create(bobbing, picture);
    animations::giftDynEffect(bobbing);
    return holder;
}

}  // namespace

Group show_awardBox(const AwardBoxOptions& given) {
    AwardBoxOptions options = given;
    // The filtered list replaces the given one in `options` too, so the banners after the claim
    // show the same goods as the cells.
    options.itemList = withoutEmpty(given.itemList);
    return showChestScreen(options, [awards = options.itemList, business = options.business](const Group& screen) {
        // With more than three goods the cells start 100 higher, at `HALF_H`, which leaves room
        // for further rows.
        return addCells(screen, awards, business, HALF_H + (awards.size() > 3 ? 0 : 100));
    });
}

Group showOfficeAwardBox(const AwardBoxOptions& given, Awards allianceList) {
    const Awards own = withoutEmpty(given.itemList);
    const Awards shared = withoutEmpty(std::move(allianceList));
    AwardBoxOptions options = given;
    options.itemList = own;
    // The claim gets both lists joined, while the layout keeps them apart for its two headings.
    options.itemList.insert(options.itemList.end(), shared.begin(), shared.end());
    return showChestScreen(options, [own, shared, business = options.business](const Group& screen) {
        auto cells = addSection(screen, "个人获得", own, business, HALF_H - 90);
        std::ranges::copy(addSection(screen, "联盟获得", shared, business, HALF_H + 130), std::back_inserter(cells));
        return cells;
    });
}

void getAwardAnimation(const Awards& awards, Point from) {
    Millis delay{};
    // Each item takes one second, half rising into view and half fading. The starts lie 500 ms
    // apart, so the second item begins to appear just as the first begins to fade.
    for (const Award& award : awards) {
        const Group gain = display::newGroup(globalGroup(), from);
        gain->alpha = 0;
        headMod::newItemIcon(
            {.parent = gain, .x = -35, .itemType = award.Type, .itemId = award.Id, .width = 60, .height = 60});
        uiMod::strokeText({.parent = gain,
                           .str = "+" + std::to_string(award.Count),
                           .size = 24,
                           .color1 = 6,
                           .color2 = 12,
                           .anchor = Anchor::left});
        animations::chain(gain,
                          {{.time = 500ms, .delay = delay, .y = from.y - 70, .alpha = 1},
                           {.time = 500ms, .y = from.y - 140, .alpha = 0}},
                          {}, [gain] { gain->removeSelf(); });
        delay += 500ms;
    }
}

Group createAwardBoxEffect(const Group& parent, Point position) {
    const Group chest = newBobbing(parent, position, {"button", 1, "btn_box"});
    // The light is added to the holder and not to the bobbing group, so it stays still behind the
    // moving chest.
    sprNewMod::playSprite(chest, "award_box_light")->toBack();
    return chest;
}

Group createTaskEffect(const Group& parent, Point position) {
    return newBobbing(parent, position, {"other", 1, "task_scroll"});
}

}  // namespace gameUiMod

const hookWiring::Answer answer{[] {
    show::chest = [](Awards& awards, std::function<void()> closeListener) {
        // `awards` is the caller's own list, so the empty goods disappear from it as well, not
        // just from the screen.
        std::erase_if(awards, [](const Award& award) { return award.Count <= 0; });
        gameUiMod::show_awardBox({.itemList = awards, .closeListener = std::move(closeListener)});
    };
}};
