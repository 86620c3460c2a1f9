#include "game/common/awardBox.h"

#include <algorithm>

#include "game/common/awardGain.h"
#include "game/common/celebrationParts.h"
#include "game/common/shineEffects.h"
#include "game/role/model/levelMod.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"

namespace gameUiMod {
namespace {

using namespace celebration;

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

std::vector<AwardCell> addCells(const Group& screen, const AwardBoxOptions& options) {
    const Awards& awards = options.itemList;
    const Awards looks = looksOf(awards, options.business);
    const double y = HALF_H + (awards.size() > 3 ? 0 : 100);
    if (awards.size() == 1) return addAwardCells(screen, awards, looks, {HALF_W, y});
    if (awards.size() == 2) return addAwardCells(screen, awards, looks, {HALF_W - 100, y}, 200);
    return addAwardCells(screen, awards, looks, {140, y});
}

/// Shakes, springs open and rises.
void openChest(const Group& chest, std::function<void()> onRisen) {
    const Image closed = imageMod::create(chest, "button", 1, "btn_box");
    closed->setScale(chestScale);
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
    shake([=] { shake([=] { timer::after(chest, 80ms, spring); }); });
}

void lightUp(const Group& screen, const Group& backdrop) {
    const Point chestPlace{HALF_W, HALF_H - chestRise};
    createRayLine(backdrop, chestPlace);
    addAwardLight(backdrop, chestPlace + Point{0, -10}, 2.2);
    growIn(addTurningLight(backdrop, chestPlace + Point{0, -10}), 100ms);
    const auto title = addShineTitle(screen, {HALF_W, HALF_H - 190}, {"text", 1, "gain_text"});
    growIn(title, 300ms, [title] { title->startSweep(); });
    addStarField(screen);
}

}  // namespace

Group show_awardBox(const AwardBoxOptions& given) {
    AwardBoxOptions options = given;
    std::erase_if(options.itemList, [](const Award& award) { return award.Count <= 0; });

    const Screen screen = newScreen();
    levelMod::setOtherEffectStatus(true);
    screen->onRemove([] { levelMod::setOtherEffectStatus(false); });

    const auto claim = [screen, options] {
        screen->close([&] { showNewGettAwardEffect({.itemList = options.itemList, .notInBag = options.notInBag}); },
                      options.closeListener);
    };
    const auto offerClaim = [screen, claim, hasButton = options.btnVisible] {
        screen->mask->onTap(claim);
        if (!hasButton) return;
        myWidget::textButton(
            {.parent = screen, .x = HALF_W, .y = HALF_H + 400, .text = "点击领取", .onRelease = claim});
    };

    const Group backdrop = display::newGroup(screen);
    const Group chest = display::newGroup(screen, SCREEN_CENTER);
    openChest(chest, [screen, backdrop, offerClaim, cells = addCells(screen, options)] {
        lightUp(screen, backdrop);
        revealCells(cells, 80ms, offerClaim);
    });
    return screen;
}

}  // namespace gameUiMod
