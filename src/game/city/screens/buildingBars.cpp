/*
 * Runs the countdown bars that hang under working buildings. A shared base refreshes the remaining
 * seconds once a second and then calls the subclass's tick, so decisions about badges, bubbles and
 * removal rest on a fresh value. An upgrade bar offers a free finish near the end, or else a
 * request for help, and reports completion before removing itself. A production bar removes itself
 * when over, or gives way to a bubble if recruits are waiting.
 */
#include "game/city/screens/buildingBars.h"

#include <fmt/format.h>

#include "base/random.h"
#include "game/city/model/buildingState.h"
#include "game/city/screens/actionRing.h"
#include "game/common/shineEffects.h"
#include "game/rules/numberText.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/speedMod.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sceneEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"

namespace buildingUtil {
namespace {

constexpr Point sparklePlace{0, -140};
constexpr Point helpBadgePlace{0, -130};
constexpr int secondsBetweenStrikes = 14;

}  // namespace

void JobBar::start(const buildingJobs::Job& job, double fontSize) {
    job_ = job;
    bar_ = gameUiMod::createMainProgressBar({.parent = this, .barWidth = 170, .buttonName = job.buttonName});
    // The time text takes its place from the bar, so the bar has to be placed first.
    bar_->x = -0.4 * bar_->width();
    timeText_ = uiMod::plainText(
        {.parent = this, .x = bar_->x + 90, .y = -16, .size = fontSize, .color = 1, .anchor = Anchor::left});
    // Shows the right time at once instead of after the first second, and sets the value that the
    // subclasses read straight after start.
    showTimeLeft();
    timer::repeatWhile(this, 1s, [this] {
        showTimeLeft();
        tick();
        // A broken city ends the timer for good; this bar does not start it again.
        return !buildingMod::isCityBroken();
    });
}

void JobBar::showTimeLeft() {
    secondsLeft_ = job_.secondsLeft();
    timeText_->setText(logicMod::transSecond(secondsLeft_, false));
    // Progress is the time spent: with 600 seconds in total and 150 left, the bar stands at 450 of
    // 600.
    bar_->setProgress(static_cast<double>(job_.totalTime - secondsLeft_), static_cast<double>(job_.totalTime));
}

void JobBar::hideCountdown() {
    bar_->isVisible = timeText_->isVisible = false;
}

void JobBar::addHelpBadge() {
    sparkle_ = sprNewMod::playSprite(this, "freespeedup", sparklePlace);
    helpBadge_ = imageMod::create(this, "other", 1, "help_red", helpBadgePlace);
    helpBadge_->onTouch([] {});
    helpBadge_->onTap([this] {
        musicMod::play(sounds::click);
        if (!canAskHelp()) return false;
        askHelp();
        return true;
    });
}

bool JobBar::canAskHelp() const {
    // Testing the badge first also covers a job without help, because a production bar gets a
    // badge only when its job has help to ask for.
    return helpBadge_ && job_.help->canAsk();
}

void JobBar::askHelp() {
    // A second tap while the badge is still turning must not send a second request. The help is
    // copied into the callback, which therefore does not depend on the bar.
    if (std::exchange(hasAskedHelp_, true)) return;
    animations::rotate_animation(helpBadge_, [help = *job_.help] { help.ask(); });
    animations::rotate_animation(sparkle_);
}

void UpgradeBar::build(const buildingJobs::Job& job) {
    hammerGroup_ = display::newGroup(this);
    // The random start keeps buildings from striking in step: from 10 the first strike comes on
    // the 4th tick, from 0 on the 14th.
    hammerCounter_ = rng::between(0, 10);
    start(job, 20);
    addHelpBadge();
    freeBadge_ = imageMod::create(this, "other", 1, "free_speed_up", sparklePlace);
    freeBadge_->onTouch([] {});
    freeBadge_->onTap([this] {
        if (!isFree()) return false;
        freeSpeedUp();
        return true;
    });
    // Needs both badges and the sparkle to exist, so it comes last.
    showBadges();
}

bool UpgradeBar::isFree() const {
    return secondsLeft() <= buildingMod::getFreeSpeedUpSeconds();
}

void UpgradeBar::freeSpeedUp() {
    if (std::exchange(hasSpedUp_, true)) return;
    // The position is copied for the callback, and a successful call's listener closes the open
    // ring, whose buttons belong to the running upgrade.
    const auto finish = [position = job_.help->position] {
        speedMod::buildLevelUp_speed({.pointID = position, .listener = removeBuildBtn});
    };
    animations::rotate_animation(freeBadge_, finish, true);
    animations::rotate_animation(sparkle_);
}

void UpgradeBar::tick() {
    if (secondsLeft() <= 0) {
        // The listener runs while the bar still exists. The return keeps the badges from being
        // updated on a removed bar.
        onDone();
        return removeSelf();
    }
    showBadges();
    countToNextStrike();
}

void UpgradeBar::showBadges() {
    freeBadge_->isVisible = isFree();
    // The free finish takes precedence over asking for help, and the two share one sparkle.
    helpBadge_->isVisible = !freeBadge_->isVisible && canAskHelp();
    sparkle_->isVisible = freeBadge_->isVisible || helpBadge_->isVisible;
}

void UpgradeBar::countToNextStrike() {
    hammerCounter_ = (hammerCounter_ + 1) % secondsBetweenStrikes;
    if (hammerCounter_ != 0) return;
    // The delay, in steps of 25 ms up to about half a second, spreads the strikes further.
    animations::buildingStrikeEffect({.parent = hammerGroup_,
                                      .delay = rng::between(0, 20) * 25ms,
                                      .tag = fmt::format("building_hammer{}", job_.help->position)});
}

void ProduceBar::build(const buildingJobs::Job& job) {
    start(job, 22);
    if (job.help && job.help->canAsk()) addHelpBadge();
    // Recruits that finished earlier get their bubble at once, without a first second of an
    // expired countdown.
    if (job.recruits && secondsLeft() <= 0) showRecruits();
}

void ProduceBar::tick() {
    // Acts from -1 on, so the bar rests at zero for a second. Once the bubble stands, later ticks
    // have nothing to do.
    if (secondsLeft() >= 0 || recruitGroup_) return;
    if (!job_.recruits) return removeSelf();
    showRecruits();
    if ((job_.totalTime - secondsLeft()) % 2 == 0) {
        animations::waggleEffect(recruitGroup_, {.delay = rng::between(0, 85) * 10ms});
    }
}

void ProduceBar::showRecruits() {
    hideCountdown();
    recruitGroup_ = createRecruitBubble(this, {0, -80}, job_.troopClass);
    gameUiMod::starEffect(this, recruitGroup_->position() + Point{-10, -200},
                          fmt::format("discipleStar{}", job_.troopClass));
    // The tap hands over the batch captured here and leaves the bubble in place.
    recruitGroup_->onTap([batch = job_.recruits] {
        musicMod::play(sounds::recruitsReady);
        discipleMod::discipleRecruitingComplete(batch);
    });
}

Group createRecruitBubble(const Group& parent, Point position, int troopClass) {
    const auto bubble = display::newGroup(parent, position);
    imageMod::create(bubble, "other", 1, "building_tip_bg");
    imageMod::create(bubble, "other", 1, fmt::format("disciple_head_{}", troopClass), {10, -30});
    return uiMod::anchored(bubble, Anchor::bottom);
}

}  // namespace buildingUtil
