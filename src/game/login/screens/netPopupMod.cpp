/*
 * Keeps a single popup on the global group and collects in it what its button has to do. Each call
 * of create reuses the popup while it is on display, or builds a new one, and passes its action to
 * offer, which either queues it or lets it replace the queue. Confirming takes the popup down
 * first and then runs what was collected.
 */
#include "game/login/screens/netPopupMod.h"

#include "core/globals.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace netPopupMod {
namespace {

constexpr double figureWidth = 204;  // The room beside the longer line.
constexpr double firstLineTop = HALF_H - 55;
constexpr double secondLineTop = firstLineTop + 35;

class NetPopup : public display::GroupObject {
public:
    void build() {
        uiMod::createMaskLayer({.parent = this});
        imageMod::create(this, "box", 2, "prompt_bg_box", SCREEN_CENTER);
        const auto figure = display::newImage(this, "assets/unpack/npc/npc_0.png", {SCREEN_W - 110, HALF_H + 60});
        figure->anchorY = 1;
        // Scales the height with the width, so a picture of 300 by 450 becomes 204 by 306. The
        // lower limit of 1 prevents a division by zero when the picture has no width.
        figure->setSize({figureWidth, figure->height() * figureWidth / std::max(figure->width(), 1.0)});
        tween::from(figure, {.time = 300ms, .scale = 0.6, .easing = easing::outBack});

        addLine("城主！", {80, firstLineTop}, Anchor::topLeft);
        question_ = addLine("您已云游方外，是否重入江湖？", {80, secondLineTop}, Anchor::topLeft);
        const auto dots = addLine(".", {82, secondLineTop + 37}, Anchor::left);
        timer::times(this, 500ms, 0, [dots](int tick) {
            constexpr const char* cycle[] = {"", ".", ". .", ". . ."};
            // The remainder walks through the four texts: tick 1 gives one dot, tick 3 gives
            // three, tick 4 gives none, and tick 5 starts over.
            dots->setText(cycle[tick % std::size(cycle)]);
        });

        button_ = myWidget::textButton(
            {.parent = this, .x = HALF_W, .y = HALF_H + 120, .text = "重新连接", .scaleNum = 4, .onRelease = [this] {
                 confirm();
             }});
    }

    // A re-login cannot be undone while this popup lives. After reconnects A and B, re-login C and
    // reconnect D, the queue holds C alone: C replaces A and B, and D is dropped.
    void offer(Type type, std::function<void()> action) {
        if (type == Type::relogin) {
            isRelogin_ = true;
            actions_ = {std::move(action)};
            question_->setText("您已远离江湖，是否重新启程？");
            button_->setText("重新登录");
        } else if (!isRelogin_) {
            actions_.push_back(std::move(action));
        }
    }

protected:
    void release() override { actions_.clear(); }

private:
    Text addLine(const char* text, Point position, Anchor anchor) {
        return uiMod::plainText({.parent = this,
                                 .x = position.x,
                                 .y = position.y,
                                 .str = text,
                                 .size = 24,
                                 .color = 1,
                                 .anchor = anchor,
                                 .isBold = true});
    }

    // The actions are moved to a local first because release clears the member, and because the
    // loop must not touch the popup after its removal. With the popup gone before they run, an
    // action that calls create again gets a new popup with its own queue.
    void confirm() {
        const auto actions = std::move(actions_);
        removeSelf();
        for (const auto& action : actions) action();
    }

    Text question_;
    ImageButton button_;
    bool isRelogin_ = false;
    std::vector<std::function<void()>> actions_;
};

// Weak, so this reference does not keep a removed popup alive. Create also asks whether the object
// is still on display, since someone else may hold it after its removal.
std::weak_ptr<NetPopup> shown;

}  // namespace

void create(Type type, std::function<void()> action) {
    Shared<NetPopup> popup = shown.lock();
    if (!display::exists(popup)) {
        popup = display::make<NetPopup>(globalGroup());
        shown = popup.pointer();
    }
    popup->offer(type, std::move(action));
}

}  // namespace netPopupMod
