/*
 * Shows gained goods one after another as banners in the middle of the screen, and lets an icon
 * fly to the bag for goods that can lie there. A single `Run` in `globalGroup` holds the queue,
 * and later calls add to it while it lasts. `showHead` pushes older banners up and brings in a new
 * one; `finishHead` takes that item off the queue and either shows the next or ends the run.
 */
#include "game/common/awardGain.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "base/random.h"
#include "core/globals.h"
#include "core/hooks.h"
#include "game/common/celebrationParts.h"
#include "game/common/model/show.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"

namespace gameUiMod {
namespace {

using enum enums::goodsType;

constexpr auto tag = "newGettAwardEffect";
constexpr double iconSize = 60;

/// These never lie in the bag, so nothing flies there.
constexpr std::array hiddenFlightTypes{
    WOOD,    FOOD,      IRON,       MITHRIL,      EXP,           ROLE_BILL,           DONATE,     REAL_RES,
    VIP_EXP, GAME_GOLD, ROLE_POWER, ALLIANCE_EXP, ALLIANCE_BILL, ROLE_TRIALS_ATK_NUM, TIANDAO_EXP};

FramedIcon newIcon(const Group& parent, const Award& item, Point place) {
    return headMod::newItemIcon({.parent = parent,
                                 .x = place.x,
                                 .y = place.y,
                                 .itemType = item.Type,
                                 .itemId = item.Id,
                                 .imgId = item.ImgId,
                                 .itemLv = item.ItemLv,
                                 .width = iconSize,
                                 .height = iconSize});
}

class Banner : public display::GroupObject {
public:
    void build(const Award& item) {
        const bool isSkill = item.Type == PERSONALSKILL;
        setPosition(SCREEN_CENTER);
        imageMod::create(this, "box", 1, "box_award_effect_bg");
        const FramedIcon icon = newIcon(this, item, {-100, 0});
        // The scale is set before the icon's bounds are read below, so the name starts 20 beyond
        // the edge of the reduced icon. A skill gets no count.
        if (isSkill) icon->setScale(0.5);
        const Text name = append(icon->boundsInParent().xMax + 20, goodsMod::getNewGoodsName(item), 13);
        // Starts where the name ends, so the count follows a name of any length.
        append(name->x + name->width(), isSkill ? "" : fmt::format(" + {}", item.Count), 6);
    }

    /// A rise that is under way is replaced, since the new one starts from where the banner stands.
    void makeRoom() {
        tween::cancel(rise_);
        rise_ = tween::to(this, {.time = 600ms, .y = y - 80, .easing = easing::outQuart, .tag = tag});
    }

private:
    Text append(double left, const std::string& text, int color) {
        return uiMod::plainText(
            {.parent = this, .x = left, .str = text, .size = 24, .color = color, .anchor = Anchor::left});
    }

    tween::Handle rise_;
};

void flyToBag(const Award& item) {
    using celebration::bagButton;
    constexpr Millis flightTime = 700ms;
    // The random part puts the start between x 451 and 550, so icons in quick succession do not
    // share one path.
    const Point start{450.0 + rng::between(1, 100), HALF_H + 200};
    const Point way = bagButton - start;
    const FramedIcon icon = newIcon(globalGroup(), item, {start.x, HALF_H + 300});
    icon->setScale(0.2);
    icon->alpha = 0.01;
    // The icon first rises 100 while it grows. It then covers two thirds of the way across but
    // four fifths of the way up or down in about 467 ms, and the rest in about 233 ms, so the path
    // bends instead of running straight.
    animations::chain(
        icon,
        {{.time = 200ms, .y = start.y, .scale = 1, .alpha = 1, .easing = easing::outBack},
         {.time = flightTime * 2 / 3, .delay = 1ms, .x = start.x + way.x * 2 / 3, .y = start.y + way.y * 4 / 5},
         {.time = flightTime / 3, .x = bagButton.x, .y = bagButton.y, .scale = 0.5, .alpha = 0.01}},
        tag, [icon] { icon->removeSelf(); });
}

/// One run of the queue. It lies in `globalGroup`, so that the logout, which empties that, also ends it.
class Run : public display::GroupObject {
public:
    // Public, because `showNewGettAwardEffect` adds goods to a queue that is already running. The
    // front item is the one whose banner is coming in.
    std::deque<Award> pending;

    void build(const AwardGainOptions& options) {
        pending.assign(options.itemList.begin(), options.itemList.end());
        notInBag_ = options.notInBag;
        listFinish_ = options.listFinish;
        showHead();
    }

private:
    // Needs at least one pending item. The entry point turns away empty lists, and `finishHead`
    // comes back here only while something is left.
    void showHead() {
        // The older banners move up before the new one is made, or it would be pushed out of the
        // centre too.
        for (const Object& object : globalGroup()->children()) {
            if (const auto earlier = object.as<Banner>()) earlier->makeRoom();
        }
        const auto banner = display::make<Banner>(globalGroup(), pending.front());
        banner->setScale(2, 0.1);
        banner->alpha = 0.01;
        // The callback holds a shared handle to the run, so the run still exists when the banner
        // has come in.
        tween::to(banner, {.time = 300ms,
                           .delay = 1ms,
                           .scale = 1,
                           .alpha = 1,
                           .easing = easing::outQuart,
                           .tag = tag,
                           .onComplete = [run = Shared<Run>(this), banner] { run->finishHead(banner); }});
    }

    void finishHead(const Object& banner) {
        const Award item = pending.front();
        // The item is copied first, because the pop destroys the queue's own.
        pending.pop_front();
        if (!notInBag_ && std::ranges::count(hiddenFlightTypes, item.Type) == 0) flyToBag(item);
        // The banner stays for 1011 ms and fades for 300 ms, but the next one is started at once.
        // Several banners therefore stand above each other, a new one arriving about every 300 ms.
        animations::chain(banner, {{.time = 300ms, .delay = 1011ms, .alpha = 0.01}}, tag,
                          [banner] { banner->removeSelf(); });
        if (!pending.empty()) return showHead();

        // The callback is moved out first, because `release` clears the member. It is called after
        // the removal, so goods shown from within it start a new run and do not join the finished
        // one.
        const auto listFinish = std::move(listFinish_);
        removeSelf();
        animations::notify(listFinish);
    }

    // A run that is removed early drops its callback uncalled, together with whatever that holds.
    void release() override { listFinish_ = nullptr; }

    bool notInBag_ = false;
    std::function<void()> listFinish_;
};

}  // namespace

void showNewGettAwardEffect(const AwardGainOptions& options) {
    if (options.itemList.empty()) return;
    for (const Object& object : globalGroup()->children()) {
        if (const auto run = object.as<Run>()) {
            // Goods that join a run follow the bag setting and the finish callback with which it
            // was started.
            run->pending.insert(run->pending.end(), options.itemList.begin(), options.itemList.end());
            return;
        }
    }
    display::make<Run>(globalGroup(), options);
}

}  // namespace gameUiMod

const hookWiring::Answer answer{
    [] { show::gains = [](Awards awards) { gameUiMod::showNewGettAwardEffect({.itemList = std::move(awards)}); }; }};
