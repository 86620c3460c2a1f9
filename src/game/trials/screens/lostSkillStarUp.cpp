// A class's new star rank: the stamped stars and the celebration of what the rank brings.
#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/celebrationParts.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/shineEffects.h"
#include "game/trials/screens/lostSkillParts.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace lostSkillStarUp {
namespace {

using namespace lostSkillMod;

constexpr double starPitch = 40;
// Pause in which the earlier stars stand alone before the last one is stamped in.
constexpr Millis stampDelay = 500ms;
constexpr double stampY = 530;
/// The shining picture's origin; its ribbon, which carries the title, lies 60 points lower.
constexpr double shineY = 400;
// How far the picture, the title and the stars move up together to make room for the details.
constexpr double rise = 130;
// First line of the details, 70 points below the place where the stars come to rest: 530 - 130 =
// 400, and 400 + 70 = 470.
constexpr double detailsTop = stampY - rise + 70;

// Turns a configuration key into the name shown, so "Neili" gives position 2 and thus 内力. An
// unknown key is returned as it is, which keeps the line readable instead of failing.
std::string attributeName(const std::string& key) {
    static const std::map<std::string, std::size_t> positions{
        {"Wugong", 0}, {"Shenfa", 1}, {"Neili", 2}, {"Jingmai", 3}};
    const auto found = positions.find(key);
    return found == positions.end() ? key : lostSkillParts::attributeNames[found->second];
}

/// A line of a label and its values, centred on the screen.
void addChangeLine(const Group& parent, double y, const std::string& label, const std::string& before,
                   const std::string& after) {
    uiMod::mulColorText({.parent = parent,
                         .x = HALF_W,
                         .y = y,
                         .strs = {label, before, "→" + after},
                         .colors = {14, 14, 6},
                         .size = 24,
                         .anchor = Anchor::center});
}

/// What rank `rank` brings over the one below it.
void writeDetails(const Group& parent, int jobId, int rank) {
    // Either configuration may be missing, and each use below tests for it. For the first rank,
    // the lower one is rank 0.
    const auto now = getJobRankCfg(jobId, rank);
    const auto before = getJobRankCfg(jobId, rank - 1);
    // A running position: each block moves it down by its own height, so the blocks below follow
    // the number of effects.
    double y = detailsTop;
    if (now) {
        for (std::size_t index = 0; index < now->Effect.size(); ++index) {
            const auto& effect = now->Effect[index];
            // Effects fill two columns from left to right. Index 3 goes to the right column in the
            // second row, 35 points below the first.
            const double x = index % 2 == 0 ? HALF_W - 130 : HALF_W + 130;
            uiMod::mulColorText({.parent = parent,
                                 .x = x,
                                 .y = y + 35.0 * static_cast<double>(index / 2),
                                 .strs = {attributeName(effect.Attribute) + " : ", fmt::format("+{:g}", effect.Value)},
                                 .colors = {14, 6},
                                 .size = 24,
                                 .anchor = Anchor::center});
        }
        // Rounds up to whole rows, so an odd last effect still gets its height: three effects make
        // (3 + 1) / 2 = 2 rows, and the next block starts 70 + 15 = 85 points lower.
        y += 35.0 * static_cast<double>((now->Effect.size() + 1) / 2) + 15;
    }
    addChangeLine(parent, y, "星级:", std::to_string(rank - 1), std::to_string(rank));
    y += 40;
    // A missing configuration counts as a cap of 0 on its side of the arrow.
    addChangeLine(parent, y, "潜能最高等级:", std::to_string(before ? before->MaxPotencyLv : 0),
                  std::to_string(now ? now->MaxPotencyLv : 0));
    y += 55;
    // The unlock block appears when the list of potencies has grown. From two entries to three it
    // is drawn, from three to three it is not. Without a lower rank to compare with, any potency
    // in the list counts as new.
    if (!now || now->PotencyList.empty() || (before && now->PotencyList.size() <= before->PotencyList.size())) return;
    dialogParts::addCaption(parent, {HALF_W, y}, "●   潜能解锁", 26, 3);
    display::newRect(parent, {HALF_W, y + 26}, {420, 2}, Color::rgb(190, 150, 90));
    // The list's length serves as the icon's position and its last entry as the new potency, so
    // the list must be in the order of unlocking. If a rank unlocked two at once, the last one
    // would be shown.
    const int position = static_cast<int>(now->PotencyList.size());
    headMod::newNamedIcon({.parent = parent, .x = HALF_W - 60, .y = y + 90, .icontype = "potency", .itemId = position});
    const auto potency = getPotencyCfg(now->PotencyList.back());
    dialogParts::addLabel(parent, {HALF_W, y + 90}, potency ? potency->Name : "", 26, 6);
}

}  // namespace

// Shows all stars but the last, stamps that one in after `stampDelay`, then lets every glow fade
// in and out. The closures hold copies of the handles and of `listener`, because they run after
// this function has returned.
void starStamp(const Group& group, int rank, Point centre, std::function<void()> listener) {
    // The screen's centre is converted into the group's coordinates, so the cover lies over the
    // whole screen wherever the group stands.
    auto cover = display::newRect(group, group->contentToLocal(SCREEN_CENTER), {SCREEN_W, SCREEN_H}, {0, 0, 0});
    cover->alpha = 0.01;
    cover->swallowInput();
    // Without stars there is nothing to animate and `last` would stay empty. The listener still
    // runs, at once and before this call returns, so a caller's chain of steps goes on.
    if (rank <= 0) {
        cover->removeSelf();
        if (listener) listener();
        return;
    }
    std::vector<Image> glows;
    Image last;
    for (int star = 0; star < rank; ++star) {
        // Spreads the row evenly around the centre. Rank 3 gives offsets of -40, 0 and 40, rank 2
        // gives -20 and 20; dividing by 2.0 keeps the half steps that an even rank needs.
        const Point at{centre.x + starPitch * (star - (rank - 1) / 2.0), centre.y};
        last = imageMod::create(group, "other", 1, "trials_star", at);
        // Each glow is created right after its star at the same point and stays transparent until
        // `fadeGlows` runs.
        glows.push_back(imageMod::create(group, "other", 1, "star2", at));
        glows.back()->alpha = 0;
    }
    last->isVisible = false;
    const auto fadeGlows = [glows, cover, listener] {
        for (std::size_t index = 0; index < glows.size(); ++index) {
            const auto glow = glows[index];
            // All glows run in step, so the end of the last one stands for the end of all. Without
            // this test the listener would run once per star.
            const bool isLast = index + 1 == glows.size();
            tween::to(glow,
                      {.time = 300ms, .alpha = 1, .tag = starUpTag, .onComplete = [glow, isLast, cover, listener] {
                           // With the fade in of 300 ms, the wait of 100 and this fade of 100, a
                           // glow ends about 500 ms after it began.
                           tween::to(glow, {.time = 100ms,
                                            .delay = 100ms,
                                            .alpha = 0,
                                            .tag = starUpTag,
                                            .onComplete = [isLast, cover, listener] {
                                                if (!isLast) return;
                                                // The cover goes before the listener runs, so
                                                // whatever the listener starts no longer has it in
                                                // the way.
                                                cover->removeSelf();
                                                if (listener) listener();
                                            }});
                       }});
        }
    };
    timer::after(group, stampDelay, [last, fadeGlows] {
        last->isVisible = true;
        // The star starts tilted and the effect brings it back to a rotation of 0 while it shrinks
        // from scale 12. The glows wait for the effect's listener.
        last->rotation = 45;
        animations::apply8(last, {.tag = starUpTag,
                                  .beginScale = 12,
                                  .beginAlpha = 1,
                                  .beginTime = 80ms,
                                  .notBeginEasing = true,
                                  .rotation = 0,
                                  .shakeRange = 0,
                                  .listener = fadeGlows});
    });
}

// Runs as a chain: the stars are stamped, the upper group rises, the details are written, and from
// then on a tap closes the screen.
void showCelebration(int jobId, int rank, std::function<void()> onClose) {
    auto screen = display::newGroup(globalGroup());
    // Three times the screen in each direction, so the dark layer reaches past the edges. It also
    // holds the tap handler that closes the celebration.
    auto layer = display::newRect(screen, SCREEN_CENTER, {3.0 * SCREEN_W, 3.0 * SCREEN_H}, {0, 0, 0});
    layer->alpha = 0.9;
    layer->swallowInput();
    // Holds what rises. The details are added to `screen` instead, so they stay at `detailsTop`
    // and don't share the shift.
    auto top = display::newGroup(screen);
    auto shine =
        gameUiMod::createRoleShineEffect({.parent = top,
                                          .x = HALF_W,
                                          .y = shineY,
                                          .imgPath = fmt::format("assets/unpack/other/star_upgrade_{}.png", jobId)});
    auto title = celebration::addGleamingTitle(top, {HALF_W, shineY + 60}, {"text", 1, "text_star_up"});
    // Kept because the sweep runs on a timer, which the closing tap has to cancel.
    const auto gleam = title->stepSweep();
    auto stars = display::newGroup(top);
    // Shared between the closure that writes the details and the tap handler, both of which
    // outlive this call. A plain local would be gone by then.
    auto isReady = std::make_shared<bool>(false);
    starStamp(stars, rank, {HALF_W, stampY}, [screen, top, jobId, rank, isReady] {
        tween::to(top, {.time = 100ms, .y = -rise, .tag = starUpTag, .onComplete = [screen, jobId, rank, isReady] {
                            writeDetails(screen, jobId, rank);
                            *isReady = true;
                        }});
    });
    // Taps before the details are there are ignored, including those during the 100 ms rise, when
    // the stamp's cover is already gone. On closing, the timer, the tagged tweens and the shine
    // effect are stopped before the screen that they work on is removed.
    layer->onTap([screen, shine, gleam, isReady, onClose] {
        if (!*isReady) return;
        timer::cancel(gleam);
        if (onClose) onClose();
        // The tag is shared by the tweens of `starStamp` and of this screen. It is cancelled after
        // `onClose`, so a tween that `onClose` starts at once under the same tag would be stopped
        // as well; a new `starStamp` begins its tweens after its delay.
        tween::cancelTag(starUpTag);
        shine->removeEffect();
        screen->removeSelf();
    });
}

}  // namespace lostSkillStarUp
