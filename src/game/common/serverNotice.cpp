/*
 * Builds a full-screen notice from stacked layers: a dimmed ground, a group for far petals, the
 * frame with its two flames and glow, the web page, and at login a group for near petals. The
 * layers are made from back to front, so the order of the calls decides what covers what. All of
 * them belong to the `notice` group and go when it is removed.
 */
#include "game/common/serverNotice.h"

#include "core/globals.h"
#include "platform/native/webView.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/particleMod.h"
#include "ui/media/sceneEffects.h"

namespace {

constexpr auto petalTag = "slant_fly_petal";
constexpr Size pageSize{480, 520};
constexpr Point pageCenter{HALF_W, HALF_H + 10};
constexpr Point wickFromCenter{282, 232};
constexpr Point glowPosition{HALF_W, HALF_H - 330};

/// A place whose content fades in, and grows in as well, once the notice has stood for a second.
Group createKindling(const Group& parent, Point position, bool isGrowing = true) {
    const auto group = display::newGroup(parent, position);
    // The tween works on the group, so its content's own scale, such as the glow's 1.3 by 4, is
    // kept. Without growth the group starts at full scale and only its alpha changes.
    group->setScale(isGrowing ? 0.01 : 1);
    group->alpha = 0;
    tween::to(group, {.time = 400ms, .delay = 1s, .scale = 1, .alpha = 1});
    return group;
}

void addFlame(const Group& parent, Point wick) {
    constexpr double emitterScale = 0.1;
    const auto flame = createKindling(parent, wick);
    const auto light = particleMod::create(flame, particleMod::Kind::candleFireLight, {0, -16});
    light->setScale(emitterScale);
    light->alpha = 0.08;
    imageMod::create(flame, "other", 1, "candle_fire")->anchorY = 0.9;
    particleMod::create(flame, particleMod::Kind::candleFire, {0, -10})->setScale(emitterScale);
}

void dropPetals(const Group& notice, const Group& behind, const Group& inFront) {
    timer::times(notice, 500ms, 0, [behind, inFront](int firing) {
        // Every fourth petal is large and goes in front of the frame, so with a firing each 500 ms
        // one comes every two seconds.
        const bool isLarge = firing % 4 == 0;
        animations::slantFlyEffect({.parent = isLarge ? inFront : behind,
                                    .style = isLarge ? animations::PetalSize::near : animations::PetalSize::usual,
                                    .tag = petalTag});
    });
}

}  // namespace

Group showServerNotice(const std::string& url, std::function<void()> onClose, NoticeLook look) {
    const bool isLogin = look == NoticeLook::login;
    const auto notice = display::newGroup(globalGroup());
    display::newRect(notice, SCREEN_CENTER, SCREEN_SIZE, Color::black(0.6))->onTouch([] {});
    const auto behind = display::newGroup(notice);
    display::newImage(notice, "assets/unpack/other/notice_bg.png", SCREEN_CENTER);
    addFlame(notice, {HALF_W - wickFromCenter.x, HALF_H + wickFromCenter.y});
    addFlame(notice, SCREEN_CENTER + wickFromCenter);
    particleMod::create(createKindling(notice, glowPosition, isLogin), particleMod::Kind::noticeEffect)
        ->setScale(1.3, 4);

    // The test looks at the prefix and is case sensitive; a `file:` address, for one, is replaced
    // by an empty one.
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    native::newWebView({.parent = notice,
                        .x = pageCenter.x,
                        .y = pageCenter.y,
                        .width = pageSize.width,
                        .height = pageSize.height,
                        .url = isWebAddress ? url : "",
                        .hasBackground = false});
    if (isLogin) dropPetals(notice, behind, display::newGroup(notice));

    notice->onTap([notice, onClose = std::move(onClose)] {
        // Removal comes first, so whatever `onClose` opens is made after the notice has gone.
        notice->removeSelf();
        if (onClose) onClose();
    });
    return notice;
}
