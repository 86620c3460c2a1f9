/*
 * Builds the popup's content and adds the champion only when the runtime data names one with a
 * portrait; otherwise an invitation stands there without buttons. The reply to a worship books the
 * awards, clears runtime::data::CanWorship, swaps the buttons by that flag and shows the
 * champion's quote. The town scene reads the same flag for its red point.
 */
#include "game/inn/screens/worshipPopup.h"

#include <array>
#include <vector>

#include "base/random.h"
#include "core/runtime/runtime.h"
#include "game/common/awardGain.h"
#include "game/common/smallWidgets.h"
#include "game/contest/model/pvpRequests.h"
#include "game/shop/model/goodsAwards.h"
#include "platform/timer.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/sceneEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace worshipPopup {
namespace {

// isMirrored makes the horizontal scale negative; isFemale only chooses the wording of a quote.
struct Portrait {
    Point position;
    double scale;
    bool isMirrored;
    bool isFemale;
};

/// By sect, 1 to 8.
constexpr std::array<Portrait, 8> portraits{{{{329, 526}, 0.9, false, false},
                                             {{395, 521}, 0.74, false, true},
                                             {{308, 521}, 0.7, true, true},
                                             {{350, 513}, 0.7, false, false},
                                             {{350, 540}, 0.68, true, true},
                                             {{328, 518}, 0.68, false, false},
                                             {{325, 539}, 0.63, false, false},
                                             {{318, 508}, 0.62, false, false}}};

std::vector<std::string> quote(bool isFemale) {
    // Each element becomes one line of the bubble. Only the first quote depends on the sex. The
    // default takes the 4 and gives the function a return on every path.
    switch (rng::between(1, 4)) {
        case 1:
            return isFemale ? std::vector<std::string>{"姑奶奶我今儿高兴，", "拿去吧！"}
                            : std::vector<std::string>{"爷今天高兴，", "赏你点。"};
        case 2:
            return {"日出东方，", "唯我不败。"};
        case 3:
            return {"有人就有恩怨，", "有恩怨就有江湖"};
        default:
            return {"顺我者昌逆我者亡。"};
    }
}

/// The sect only when it names one of the eight portraits.
std::optional<int> championSect() {
    using namespace runtime::data;
    // Keeps the lookup in addChampion within range: 1 to 8 become indexes 0 to 7, while 0, 9 or a
    // missing value leaves the popup without a champion instead of making portraits.at throw.
    if (BeWorshipName.empty() || !BeWorshipRegion) return {};
    if (*BeWorshipRegion < 1 || *BeWorshipRegion > static_cast<int>(portraits.size())) return {};
    return BeWorshipRegion;
}

Group addBubble(const Group& content, bool isFemale) {
    const auto bubble = display::newGroup(content, {130, 190});
    const auto box = imageMod::create(bubble, "box", 1, "hegemony_worship_tip_bg");
    // The text starts near the box's upper left corner, measured from its centre: a box of 240 by
    // 120 gives (-102, -24).
    const Point corner{-box->width() / 2 + 18, -box->height() / 2 + 36};
    double y = corner.y;
    for (const auto& line : quote(isFemale)) {
        uiMod::plainText({.parent = bubble,
                          .x = corner.x,
                          .y = y,
                          .str = line,
                          .size = 20,
                          .color = 14,
                          .anchor = Anchor::left,
                          .width = 250});
        y += 25;
    }
    bubble->isVisible = false;
    return bubble;
}

// Both buttons lie at the same place, and judge shows exactly one: worship while CanWorship is 1,
// done for every other value. Both fields must be set before it runs.
struct Buttons {
    Group worship;
    Group done;

    void judge() const {
        worship->isVisible = runtime::data::CanWorship == 1;
        done->isVisible = !worship->isVisible;
    }
};

void addChampion(const Group& content, int sect, Text caption) {
    const auto& look = portraits.at(static_cast<std::size_t>(sect - 1));
    const auto portrait =
        display::newImage(content, "assets/unpack/role/role_whole_" + std::to_string(sect) + ".png", look.position);
    portrait->setScale(look.isMirrored ? -look.scale : look.scale, look.scale);
    caption->setText(runtime::data::BeWorshipName);
    const auto bubble = addBubble(content, look.isFemale);
    // Shared because the release handler is made before done exists and must find it later. The
    // handler belongs to the worship button, which this struct holds in turn; onRemove empties the
    // struct and so breaks that ring.
    const auto buttons = std::make_shared<Buttons>();
    buttons->worship = gameUiMod::createStoneButton(
        {.parent = content, .x = HALF_W, .y = 1070, .label = "膜   拜", .onRelease = [buttons, bubble] {
             pvpMod::worship([buttons, bubble](const WorshipReply& reply) {
                 goodsMod::awardAllGoods(reply.AwardList);
                 // Must come before judge, which reads the flag to swap the buttons.
                 runtime::data::CanWorship = 0;
                 buttons->judge();
                 bubble->isVisible = true;
                 animations::apply3(bubble, {.tag = "worshipQuote"});
                 if (reply.AwardList.empty()) return;
                 gameUiMod::showNewGettAwardEffect({.itemList = reply.AwardList});
             });
         }});
    buttons->done =
        gameUiMod::createStoneButton({.parent = content, .x = HALF_W, .y = 1070, .label = "已膜拜", .isGray = true});
    buttons->judge();
    // The buttons outlive neither the popup nor each other.
    content->onRemove([buttons] { *buttons = {}; });
}

}  // namespace

void open() {
    const auto content = display::newGroup();
    display::newImage(content, "assets/unpack/box/hegemony_worship_bg.jpg", SCREEN_CENTER);
    sprNewMod::playSprite(content, "title_100", {HALF_W, 80}, {.removeAtEnd = false});
    const auto caption = uiMod::plainText(
        {.parent = content, .x = HALF_W, .y = 975, .str = "龙门争霸，等你来战！", .size = 30, .color = 13});
    if (const auto sect = championSect()) addChampion(content, *sect, caption);
    const auto popup = gameUiMod::showBubblePopup({.height = 440, .showG = content, .needBg = false});
    // The popup owns the timer, so the light stops with it.
    timer::every(popup, 1000ms, [content] { animations::createItemLight(content); });
}

}  // namespace worshipPopup
