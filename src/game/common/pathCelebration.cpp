/*
 * Celebrates a new level of a martial path over the whole screen, and shows the numbers gained by
 * recruiting guards, which may lead into that celebration. The figure lands first, then the title;
 * the title's impact starts the icon, the spark, the counting numbers and the flash side by side.
 * Two of these strands end by setting a flag, and the screen can be tapped away only when both
 * flags are set. At the end, the two entry functions are assigned to the `celebrate` hooks,
 * through which they can be called without including this code.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/globals.h"
#include "core/hooks.h"
#include "core/tables/controlSetting.h"
#include "game/common/celebrationParts.h"
#include "game/common/celebrations.h"
#include "game/common/gainEffects.h"
#include "game/common/model/celebrate.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/roleRtUtils.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"

namespace gameUiMod {
namespace {

using namespace celebration;

constexpr Point figurePlace{HALF_W, 320};
constexpr Point iconPlace{HALF_W, 540};
constexpr Point titlePlace{HALF_W, 670};
constexpr Point blockPlace{HALF_W, 790};
constexpr double shakeRange = 15;

// Names of the pictures that differ between the paths; the rest of the sequence is the same for
// both.
struct PathLook {
    const char* title;
    const char* sweep;
    const char* icon;
};

// Any path other than `tiandao` gets the `wudao` pictures, just as `levelRow` reads the `wudao`
// table for it.
PathLook lookOf(MartialPath path) {
    return path == MartialPath::tiandao ? PathLook{"text_tiandao_up", "tiandao_lvup", "tiandao"}
                                        : PathLook{"text_new_wudao_lvup", "text_wudao_lvup_2", "wudao"};
}

/// A level without a row brings nothing.
PathLevelRow levelRow(MartialPath path, int level) {
    const auto row =
        path == MartialPath::tiandao ? rtUtils::role::getTianDaoUpgradeCfg(level) : logicMod::getRoleWudaoCfg(level);
    return row ? *row : PathLevelRow{};
}

std::string otherPicture(std::string_view name) {
    return fmt::format("assets/unpack/other/{}.png", name);
}

class PathCelebration : public ScreenObject {
public:
    void build(int oldLevel, int newLevel, MartialPath path) {
        ScreenObject::build();
        oldLevel_ = oldLevel;
        newLevel_ = newLevel;
        path_ = path;
        musicMod::play(sounds::celebration);
        // A tap that comes too early is dropped, not remembered: the player has to tap again after
        // both strands have finished.
        mask->onTap([this] {
            if (isIconDone_ && areNumbersDone_) close();
        });

        // Created empty and before the figure, so that the spark and arrow added later lie behind
        // the figure.
        backdrop_ = display::newGroup(this, figurePlace);
        const std::string figure = fmt::format("wudao_lvup_role_{}", lordSect(controlSetting->maxRegionId));
        animations::apply8(display::newImage(this, otherPicture(figure), figurePlace),
                           {.shakeRange = shakeRange, .listener = [this] { slamTitle(); }});
    }

private:
    void slamTitle() {
        const Image title = imageMod::create(this, "text", 1, lookOf(path_).title, titlePlace + Point{-4, 0});
        // The effects hang on `midListener` rather than `listener`, so they start during the
        // title's animation instead of after it.
        animations::apply8(title, {.shakeRange = shakeRange, .midListener = [this] {
                                       revealIcon();
                                       revealSpark();
                                       revealGains();
                                       flashTitle();
                                   }});
    }

    void sparkle(std::function<void()> onEnd) {
        sprNewMod::playSprite(this, "wudao_lv_up_icon_effect", iconPlace)->listener = std::move(onEnd);
    }

    // Two sparkles in a row: the icon appears when the first ends, and the second plays out before
    // the icon counts as done.
    void revealIcon() {
        sparkle([this] {
            headMod::newNamedIcon({.parent = this,
                                   .x = iconPlace.x,
                                   .y = iconPlace.y,
                                   .icontype = lookOf(path_).icon,
                                   .isFrame = false,
                                   .width = 150,
                                   .height = 150});
            sparkle([this] { isIconDone_ = true; });
        });
    }

    void revealSpark() {
        display::newImage(backdrop_, "assets/unpack/other/wudao_spark.png");
        imageMod::create(backdrop_, "other", 1, "wudao_lvup_arrow", {220, 60});
        backdrop_->setMask("assets/unpack/other/wudao_lvup_spark_mask.png");
        // The mask starts 540 points away and slides to 0, uncovering the spark and the arrow over
        // 400 ms.
        backdrop_->maskY = 540;
        tween::to(backdrop_, {.time = 400ms, .maskY = 0});
    }

    void revealGains() {
        // The gains are differences between two rows, so a jump over several levels shows the
        // whole sum. A power of 1200 before and 1500 after counts up to 300.
        const PathLevelRow before = levelRow(path_, oldLevel_);
        const PathLevelRow after = levelRow(path_, newLevel_);
        const Group block = display::newGroup(this, blockPlace);
        addLevelLine({.parent = block, .oldLevel = oldLevel_, .newLevel = newLevel_});
        // Only this counter sets the flag. It runs for 1200 ms and the one below for 1 s, so both
        // have finished by then.
        countUp(block, 65, "战斗力: +", after.FightPower - before.FightPower, 1200ms,
                [this] { areNumbersDone_ = true; });
        countUp(block, 110, "统率: +", after.Leadership - before.Leadership, 1s, {});
        block->setMask("assets/unpack/other/wudao_lvup_text_mask.png");
        // Slides the mask from the left, so that the lines are revealed along their length while
        // the numbers already count.
        block->maskX = -304;
        tween::to(block, {.time = 300ms, .maskX = 30});
        sprNewMod::playSprite(this, "wudao_lv_up_text_effect", blockPlace + Point{0, 30});
    }

    static void countUp(const Group& block, double y, const std::string& label, std::int64_t gain, Millis time,
                        std::function<void()> onEnd) {
        const Text text = addGainText(block, {-95, y}, label + "0");
        // `share` is the part of the count reached so far. The product is rounded to a whole
        // number: a gain of 250 at a share of 0.25 is 62.5 and shows as 63.
        const auto show = [text, label, gain](double share) {
            text->setText(fmt::format("{}{}", label, std::llround(static_cast<double>(gain) * share)));
        };
        tween::to(text, {.time = time, .onUpdate = show, .onComplete = std::move(onEnd)});
    }

    void flashTitle() {
        const PathLook look = lookOf(path_);
        // A larger, fainter copy of the title that goes on growing while it fades; the sweep
        // picture fades over the same 500 ms.
        const Image ghost = imageMod::create(this, "text", 1, look.title, titlePlace);
        ghost->setScale(1.4);
        ghost->alpha = 0.7;
        tween::to(ghost, {.time = 500ms, .scale = 1.6, .alpha = 0});
        tween::to(display::newImage(this, otherPicture(look.sweep), titlePlace), {.time = 500ms, .alpha = 0});
    }

    int oldLevel_ = 0;
    int newLevel_ = 0;
    MartialPath path_{};
    Group backdrop_;
    // Set by the end of the second sparkle and of the power counter; both are needed to close.
    bool isIconDone_ = false;
    bool areNumbersDone_ = false;
};

}  // namespace

// Shows the experience and the power of recruited guards as rising numbers, and starts the level
// celebration after the power number if the level changed.
void createWudaoAddNum(const RecruitGain& gain) {
    const PathLevelRow before = levelRow(MartialPath::wudao, gain.oldLevel);
    const auto guard = logicMod::getDiscipleCfg(gain.discipleType);
    // Stays 0 for an unknown guard type or when the recruits bring no experience, and the buffs
    // are then not applied at all.
    const int baseExp = guard && !gain.noExperience ? before.expOfTier(guard->AbilityLevel) : 0;
    // Rounded for one guard before it is multiplied by the count: if one guard's value rounds to
    // 10, three guards show 30, whatever fraction was cut off.
    const std::int64_t expEach =
        baseExp > 0 ? logicMod::roundDown(buffMod::countFinalValues(buffType::wudaoExp, baseExp)) : 0;

    // The level's power is passed on with the guards' power, but the number below shows only the
    // guards' part; the celebration shows the rest. With 500 from guards and 300 from the level,
    // 800 is passed on, 500 rises here and 300 is counted there. Without a new level the
    // difference is 0.
    const std::int64_t levelPower = levelRow(MartialPath::wudao, gain.newLevel).FightPower - before.FightPower;
    fightPowerMod::setReudceFightPower(gain.fightPower + levelPower);
    createRoleNumAddEffect(NumberKind::wudao, expEach * gain.count, 500, 1300ms);
    // The gain is captured by value, since the listener runs after the caller's reference may be
    // gone.
    createRoleNumAddEffect(NumberKind::fightPower, gain.fightPower, 600, 1500ms, [gain] {
        if (gain.newLevel != gain.oldLevel) createNewWudaoLvUp(gain.oldLevel, gain.newLevel);
    });
}

void createNewWudaoLvUp(int oldLevel, int newLevel, MartialPath path) {
    display::make<PathCelebration>(globalGroup(), oldLevel, newLevel, path);
}

}  // namespace gameUiMod

const hookWiring::Answer answer{[] {
    celebrate::recruits = gameUiMod::createWudaoAddNum;
    celebrate::pathLevel = gameUiMod::createNewWudaoLvUp;
}};
