/*
 * Stages the end of a mystery battle as a chain of callbacks, each step starting the next when it
 * ends. The background fades in, the frame is stamped on it, and then either the win or the defeat
 * sequence fills `art_` with its pieces. Both sequences end in `showAwards`, which moves the art,
 * reveals the awards that were built transparent at the start, and only then lets a touch close
 * the screen. A step that fails to call its listener would therefore leave the screen impossible
 * to dismiss.
 */
#include "game/common/mysteryBattleResult.h"

#include "core/globals.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/maskLayer.h"

namespace gameUiMod2 {
namespace {

using animations::Listener;

constexpr auto effectTag = "mysteryEffect";
// Both places are relative to `art_`, which stands at the middle of the screen, so they move with
// it when the awards appear.
constexpr Point pennantPlace{0, 85};
constexpr Point titlePlace{0, 74};

// The piece must already stand where it is to land: `from` is only the starting point, and the
// tween ends at the position the piece has now.
void flyIn(const Object& piece, Point from, Millis time, Listener onLanding = {}) {
    tween::from(piece, {.time = time, .x = from.x, .y = from.y, .tag = effectTag, .onComplete = std::move(onLanding)});
}

class MysteryResult : public display::GroupObject {
public:
    void build(const BattleResultOptions& options) {
        isInBattle_ = options.battleDialog != nullptr;
        // The options are captured by value because closing happens long after the caller's
        // reference may have ended.
        close_ = [this, options] { gameUiMod::closeBattleResult(this, options); };
        // The blocker is there from the first frame, but `dismiss` ignores touches until
        // `canClose_` is set.
        uiMod::createTouchBlocker(this)->onTouch([this] { dismiss(); });

        const Image background =
            display::newImageRect(this, "assets/unpack/bg/battle_finish_bg.jpg", SCREEN_SIZE, SCREEN_CENTER);
        const Image frame =
            display::newImage(this, "assets/unpack/box/alln_mystery_battle_result_bg.png", SCREEN_CENTER);
        art_ = display::newGroup(this, SCREEN_CENTER);
        awards_ = display::newGroup(this);
        background->alpha = frame->alpha = awards_->alpha = 0;
        // Without an awards list the group stays empty, yet it still goes through the same fade,
        // since that fade is what allows closing.
        if (const auto& awards = options.battleResult.AwardsList) {
            gameUiMod::addResultHeading(awards_, 545, options.awardHeading);
            gameUiMod::addResultAwards(awards_, 595, *awards, 130);
        }

        // Only a 0 counts as a defeat; anything else plays the victory sound and sequence.
        const bool isLost = options.battleResult.isWinner == 0;
        musicMod::play(isLost ? sounds::defeat : sounds::victory);
        animations::chain(background, {{.time = 500ms, .alpha = 1}}, effectTag,
                          [=, this] { stamp(frame, [=, this] { isLost ? showDefeat() : showWin(); }); });
    }

private:
    // In a battle the parent is the battle dialog, so the battle behind shakes together with the
    // result. Elsewhere the parent is the global group, and only this object is shaken.
    Object shaken() { return isInBattle_ ? parent() : Group(this); }

    Image addPiece(const std::string& name, Point place = {}) {
        return imageMod::create(art_, "other", 2, "alln_mystery_result_" + name, place);
    }

    Image addTitle(std::string_view name) { return imageMod::create(art_, "text", 1, name, titlePlace); }

    void stamp(const Object& piece, Listener then, Millis delay = {}) {
        animations::apply8(
            piece,
            {.parent = shaken(), .delay = delay, .tag = effectTag, .accelerate = 40, .listener = std::move(then)});
    }

    // Both swords fly for the same 40 ms, but only the right one carries the continuation, so the
    // flags are raised once.
    void showWin() {
        stamp(addPiece("win_shield"), [this] {
            throwSword(-1, {});
            throwSword(1, [this] { raiseFlags(); });
        });
    }

    /// `side` is -1 for the left and 1 for the right.
    void throwSword(double side, const Listener& onLanding) {
        // The left sword is the right one mirrored by an `xScale` of -1. For `side` -1 it lands at
        // (-40, -40) and comes from (-SCREEN_W, -440).
        const Group sword = display::newGroup(art_, {40 * side, -40});
        sword->xScale = side;
        sword->toBack();
        sword->insert(addPiece("win_sword"));
        const Image light = addPiece("win_sword_light");
        sword->insert(light);
        flyIn(sword, {side * SCREEN_W, sword->y - 400}, 40ms, [light, onLanding] {
            tween::to(light, {.time = 100ms, .alpha = 0, .tag = effectTag});
            animations::notify(onLanding);
        });
    }

    // Nothing waits for the pennant or the flags; the sequence goes on through the title's
    // listener alone.
    void raiseFlags() {
        animations::apply8(addPiece("win_pennent", pennantPlace), {.tag = effectTag});
        for (const double side : {-1, 1}) {
            const auto flag = sprNewMod::playSprite(art_, "mystery_win_flag", {205 * side, -10}, {.loopCount = 0});
            flag->xScale = side;
            flag->toBack();
            flyIn(flag, {side * SCREEN_W, flag->y - 500}, 50ms);
        }
        // The title picture is created twice in the same place: one copy is the title, the other
        // serves as its shadow in the effect.
        const Image title = addTitle("text_mystery_battle_win");
        animations::shadowStampEffect(title, {.targetShadow = addTitle("text_mystery_battle_win"),
                                              .parent = shaken(),
                                              .delay = 10ms,
                                              .tag = effectTag,
                                              .listener = [this] { sweepLight(); }});
    }

    // The light is a picture laid exactly over the title. Its mask travels from -180 to 180, so
    // that only a moving band of it shows.
    void sweepLight() {
        const Image light = addTitle("text_mystery_battle_win_light");
        light->setMask("assets/unpack/other/role_mask.png");
        light->maskScaleX = 0.5;
        light->maskX = -180;
        animations::chain(light, {{.time = 500ms, .maskX = 180}}, effectTag, [this] { showAwards(50ms); });
    }

    void showDefeat() {
        stamp(addPiece("lose_shield"), [this] {
            const Image flag = addPiece("lose_flag", {-70, -50});
            const Image sword = addPiece("lose_sword", {60, -50});
            flag->toBack();
            sword->toBack();
            flyIn(flag, {-HALF_W, -HALF_H}, 100ms);
            flyIn(sword, {HALF_W, -HALF_H}, 100ms);
            animations::apply8(addPiece("lose_pennent", pennantPlace), {.tag = effectTag});
            // Runs once the title is stamped. The flag and the sword tilt apart, and the awards
            // wait 500 ms here, against 50 ms after a win.
            const auto droop = [this, flag, sword] {
                tween::to(flag, {.time = 10ms, .rotation = -10, .tag = effectTag});
                tween::to(sword, {.time = 10ms, .rotation = 8, .tag = effectTag});
                showAwards(500ms);
            };
            stamp(addTitle("text_mystery_battle_lose"), droop, 10ms);
        });
    }

    // Strictly one after the other: the art moves to y 350, the awards fade in, and then touches
    // start to count.
    void showAwards(Millis delay) {
        animations::chain(art_, {{.time = 100ms, .delay = delay, .y = 350}}, effectTag, [this] {
            animations::chain(awards_, {{.time = 100ms, .alpha = 1}}, effectTag, [this] { canClose_ = true; });
        });
    }

    void dismiss() {
        // The flag is cleared as it is read, so further touches during the 200 ms wait cannot
        // start a second close.
        if (std::exchange(canClose_, false)) timer::after(this, 200ms, [this] { close_(); });
    }

    display::Callback<void()> close_{this};
    Group art_;
    Group awards_;
    bool isInBattle_ = false;
    bool canClose_ = false;
};

}  // namespace

void showAllnMysteryBattleResult(const BattleResultOptions& options) {
    // Without a battle dialog nothing is blurred and the result goes into the global group. The
    // same condition sets `isInBattle_`, which `shaken` relies on to choose what to shake.
    if (options.battleDialog) uiMod::setGroupBlur(options.battleDialog);
    display::make<MysteryResult>(options.battleDialog ? options.battleDialog : globalGroup(), options);
}

}  // namespace gameUiMod2
