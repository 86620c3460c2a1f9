/*
 * Draws one manor on the contest map and keeps it in step with the records it is given. Its parts
 * can lie in three shared layers, for ground, labels and marks, so that they stack across manors.
 * updateState is the centre: it clears what the last record drew, then sets holder, flag, troop
 * bar and countdowns by status. The countdowns are tasks in a shared list, and the end of the
 * guards' stay feeds a new free state back into updateState. While lockStatus_ is set, records are
 * put aside, and the end of the strike effect applies the one waiting in statusInfo_.
 */
#include "game/contest/screens/manorItem.h"

#include "core/common/dates.h"
#include "core/tables/getSettingMod.h"
#include "game/contest/model/lineUp.h"
#include "game/contest/model/pvpMod.h"
#include "game/rules/tableLookups.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

// Palette numbers that setHolder turns into a fill through getNewColorParams. guardColor also
// marks the name of the central manor.
constexpr int freeColor = 14;
constexpr int guardColor = 21;
constexpr int selfColor = 16;
constexpr int allyColor = 18;
constexpr int enemyColor = 8;
constexpr Millis strikeTime = 1000ms;
constexpr Point countdownPlace{0, -30};

// Negative once the time has passed, which the opening countdown uses to tell the last second from
// the end.
std::int64_t secondsUntil(const std::string& time) {
    return common::dateToSec(time) - logicMod::getNowServerTime();
}

bool hasBuff(const ManorBuff& buff) {
    return buff.Score || buff.Attack;
}

// The manor's box reads the same key with the same default of 10. The two must stay equal, or the
// shield on the map and the countdown in the box would end at different times.
int protectionSeconds() {
    return getSettingMod::getEnvCfg("LongMenOccupyPretectTime", 10);
}

}  // namespace

namespace pvpUi {

Group createIcon(const Group& parent, int eventType, Point position) {
    // Indexed by event type: type 4 gives icon 1, 5 gives 3 and 6 gives 4. The type is clamped to
    // 0 to 7 before the lookup, so a type of 9 takes the last entry, 5, and at() cannot throw.
    static constexpr std::array<int, 8> icons{2, 2, 2, 5, 1, 3, 4, 5};
    const auto group = display::newGroup(parent, position);
    display::newImage(group, "assets/unpack/icon/frame/box_round_bg_1.png");
    const int icon = icons.at(std::size_t(std::clamp(eventType, 0, 7)));
    imageMod::create(group, "icon", 2, "hegemonybuff_icon_" + std::to_string(icon));
    return group;
}

std::string holderName(const ManorExtra& extra) {
    if (extra.ShortName.empty()) return extra.NickName;
    return "(" + extra.ShortName + ")" + extra.NickName;
}

}  // namespace pvpUi

void ManorItemObject::build(Ref<const ManorRow> row, ContestTaskList tasks, const ManorLayers& layers) {
    row_ = std::move(row);
    tasks_ = std::move(tasks);
    const bool isExpedition = pvpMod::getPvpType() == ContestKind::expedition;
    const bool isCentre = row_->Id == pvpUi::centralManor;
    // With a layer given, the parts go into a new group in it, placed at the manor's map position.
    // Without one the item itself serves as the group, so ground_, label_ and mark_ may all be the
    // same object.
    const auto partsIn = [this](const Group& layer) {
        return layer ? display::newGroup(layer, {row_->X, row_->Y}) : Group(this);
    };
    ground_ = partsIn(layers.grounds);
    label_ = partsIn(layers.labels);
    mark_ = partsIn(layers.marks);

    imageMod::create(ground_, "uncompressed", 1, "world_player_terrain", {0, 40});
    building_ = display::newGroup(ground_);
    const auto image = std::to_string(row_->ImageId);
    if (isExpedition) {
        imageMod::create(building_, "building", 1, "main_building_" + image);
    } else {
        imageMod::create(building_, "building", 2, "manor_building_" + image);
    }
    const auto plate = imageMod::create(ground_, "uncompressed", 1, "world_map_element_name_bg", {0, 112});
    plate->setScale(1.2, 2);

    const Point badge{-100, 60};
    imageMod::create(ground_, "other", 1, "lvbg", badge);
    uiMod::numberUsingImage({.parent = display::newGroup(label_, badge),
                             .x = 12,
                             .value = row_->Level,
                             .set = "building_lv_yellow",
                             .anchorX = 0.5,
                             .step = 9,
                             .yStep = -3,
                             .groupAnchorX = 0.5});

    uiMod::plainText({.parent = label_, .y = 98, .str = row_->Name, .size = 20, .color = isCentre ? guardColor : 1});
    holder_ = uiMod::plainText({.parent = label_, .y = 126, .str = "无人占领", .size = 18, .color = freeColor});
    troopBar_ = gameUiMod::createCutProgressBar(
        {.parent = mark_, .x = -60, .y = 74, .barType = 4, .barName = "bar_red", .anchor = Anchor::left});
    troopBar_->isVisible = false;

    shield_ = imageMod::create(mark_, "uncompressed", 1, "war_protect");
    shield_->setScale(isCentre ? 1 : 0.8);
    shield_->isVisible = false;
    // Made once and kept hidden; playAtkEffect only switches its visibility, so removeAtEnd must
    // stay false.
    strike_ = sprNewMod::playSprite(mark_, "world_atk_effect", {0, -50}, {.loopCount = 0, .removeAtEnd = false});
    strike_->isVisible = false;

    ground_->onTap([this] {
        musicMod::play(sounds::mapPointClick);
        onTapped();
        return true;
    });
}

void ManorItemObject::release() {
    for (const auto& parts : {ground_, label_, mark_}) {
        // Groups made in the shared layers are not children of this item and would stay on the
        // map, so they are removed by hand. A part that is the item itself is left to the base
        // release below.
        if (parts.get() != this) display::remove(parts);
    }
    ground_ = label_ = mark_ = nullptr;
    GroupObject::release();
    infoBox = nullptr;
    tasks_ = nullptr;
}

void ManorItemObject::setHolder(std::string text, int color) {
    holder_->setText(std::move(text));
    holder_->fill = uiMod::getNewColorParams(color);
}

void ManorItemObject::setFlag(std::string_view frame, int sheet) {
    // Expects flag_ to be empty: updateState removes the old flag first, as overwriting the handle
    // here would leave the former picture on the map.
    flag_ = display::newGroup(mark_, {0, -50});
    imageMod::create(flag_, "other", sheet, frame);
}

void ManorItemObject::updateState(const ManorState& record) {
    // A locked manor does not change its looks yet; the record is handed to saveNewInfo and
    // nothing below runs.
    if (lockStatus_) return saveNewInfo(record);
    // A newer record decides the guards' stay: a countdown left running would free the manor under its next holder.
    if (guardTick_) tasks_->remove(guardTick_);
    display::remove(flag_);
    flag_ = nullptr;
    if (hasBuff(record.Buff)) createIcon(record.Buff);
    status_ = record.Status;

    switch (record.Status) {
        case ManorStatus::free:
            setHolder("无人占领", freeColor);
            troopBar_->isVisible = false;
            // The protection task goes before the shield and the number are hidden, since another
            // run of it would show both again.
            deleteProTime();
            shield_->isVisible = false;
            hideCountdown();
            break;
        case ManorStatus::guarded:
            setHolder("御林军", guardColor);
            setFlag("palace_occupy", 2);
            troopBar_->isVisible = false;
            if (!record.Extra.EndTime.empty() && secondsUntil(record.Extra.EndTime) > 0) {
                startGuardCountdown(record.Extra.EndTime);
            }
            break;
        case ManorStatus::held: {
            const auto& extra = record.Extra;
            if (pvpMod::ifSelf(extra.Owner)) {
                setHolder(pvpUi::holderName(extra), selfColor);
                setFlag("occupy_flag", 1);
            } else if (pvpMod::ifOwnMember(extra)) {
                setHolder(pvpUi::holderName(extra), allyColor);
                setFlag("alliance_occupy", 1);
            } else {
                setHolder(pvpUi::holderName(extra), enemyColor);
                setFlag("enemy_occupy", 1);
            }
            troopBar_->isVisible = true;
            if (!record.BeOccupyTime.empty()) startProtection(record.BeOccupyTime);
            if (record.ManorNum) updateBar(*record.ManorNum, record.HomeNum);
            break;
        }
        case ManorStatus::notOpen:
            if (!record.Extra.CanAttackTime.empty() && secondsUntil(record.Extra.CanAttackTime) > 0) {
                startOpening(record.Extra.CanAttackTime);
            }
            break;
    }
}

void ManorItemObject::updateBar(std::int64_t inManor, std::int64_t atHome) {
    if (status_ != ManorStatus::held) return;
    // The bar's full length is all the holder's troops: with 300 in the manor and 100 at home it
    // stands at 300 of 400. Both counts become doubles before they are added, so the sum cannot
    // overflow the integer type.
    troopBar_->setProgress(double(inManor), double(inManor) + double(atHome));
    if (pvpMod::getPvpRoleData().Occupy == row_->Id) onOwnTroops(inManor, atHome);
}

void ManorItemObject::showCountdown(std::int64_t seconds) {
    // The number is a group of pictures built anew for each value, so the previous one has to go
    // first or the digits would pile up.
    display::remove(countdown_);
    countdown_ = uiMod::numberUsingImage({.parent = label_,
                                          .x = countdownPlace.x,
                                          .y = countdownPlace.y,
                                          .value = std::to_string(seconds) + "s",
                                          .set = "manor_countdown_blue",
                                          .step = 22,
                                          .groupAnchorX = 0.5});
}

void ManorItemObject::hideCountdown() {
    display::remove(countdown_);
    countdown_ = nullptr;
}

void ManorItemObject::startGuardCountdown(const std::string& endTime) {
    if (guardTick_) return;
    // The clock is read once, and each run of the task then takes one off, so the list has to run
    // once a second for this to keep time. From 3 the runs give 2, 1 and 0, and the third frees
    // the manor.
    auto left = std::make_shared<std::int64_t>(secondsUntil(endTime));
    guardTick_ = tasks_->add([this, left] {
        if (--*left > 0) return;
        deleteTime();
        showEffect();
    });
}

void ManorItemObject::deleteTime() {
    if (!guardTick_) return;
    tasks_->remove(guardTick_);
    updateState({.ManorId = row_->Id, .Status = ManorStatus::free});
}

void ManorItemObject::startProtection(const std::string& takenAt) {
    const auto protection = protectionSeconds();
    const auto secondsLeft = [protection, takenAt] {
        // Read anew from the server time on each run, so missed runs do not shift the end. With 10
        // seconds of protection and a capture at 1000, second 1004 gives 6 and 1010 gives 0, still
        // shown; 1011 gives -1 and ends it.
        return protection - (logicMod::getNowServerTime() - common::dateToSec(takenAt));
    };
    if (secondsLeft() <= 0 || protectionTick_) return;
    const auto tick = [this, secondsLeft] {
        const auto left = secondsLeft();
        if (left < 0) {
            deleteProTime();
            shield_->isVisible = false;
            return hideCountdown();
        }
        shield_->isVisible = true;
        showCountdown(left);
    };
    protectionTick_ = tasks_->add(tick);
    // Run at once so that shield and number appear with the record and not only at the list's next
    // run.
    tick();
}

void ManorItemObject::deleteProTime() {
    if (protectionTick_) tasks_->remove(protectionTick_);
}

void ManorItemObject::startOpening(const std::string& openAt) {
    if (openingTick_) return;
    const auto tick = [this, openAt] {
        const auto left = secondsUntil(openAt);
        shield_->isVisible = true;
        showCountdown(std::max<std::int64_t>(left, 0));
        if (left > 0) {
            onOpeningTime(left);
        } else {
            // Reached at zero and again on the run that finds the time below zero, so onOpened has
            // to bear being called more than once.
            onOpened();
        }
        // Stands last because showCountdown above has just drawn a 0 and the shield was switched
        // on; hiding them earlier would be undone in the same run.
        if (left < 0) {
            hideCountdown();
            deleteLordProTime();
            shield_->isVisible = false;
        }
    };
    openingTick_ = tasks_->add(tick);
    tick();
}

void ManorItemObject::deleteLordProTime() {
    if (openingTick_) tasks_->remove(openingTick_);
}

void ManorItemObject::createIcon(const ManorBuff& buff) {
    const std::string& endTime = buff.AttackEndTime.empty() ? buff.ScoreEndTime : buff.AttackEndTime;
    if (endTime.empty()) return;
    auto left = std::make_shared<std::int64_t>(secondsUntil(endTime));
    if (*left <= 0) return;
    // The old icon and its task are dropped before the new ones take their handles; otherwise the
    // old icon would have no handle left to remove it by.
    deleteBuffLastTime();
    buffIcon_ = pvpUi::createIcon(mark_, pvpMod::buffToEventType(buff).value_or(4), {-90, 112});
    buffIcon_->setScale(0.45);
    buffTick_ = tasks_->add([this, left] {
        if (--*left <= 0) deleteBuffLastTime();
    });
}

void ManorItemObject::deleteBuffLastTime() {
    if (buffTick_) tasks_->remove(buffTick_);
    display::remove(buffIcon_);
    buffIcon_ = nullptr;
}

void ManorItemObject::playAtkEffect() {
    if (isStriking()) return;
    strike_->isVisible = true;
    atkTimer_ = timer::after(this, strikeTime, [this] {
        strike_->isVisible = false;
        cancelEffect();
        releaseVila();
        if (statusInfo_) {
            // The record is moved out before releaseInfo drops the stored one. releaseVila has to
            // come earlier, because updateState puts the record aside again if lockStatus_ is
            // still set. The battle result follows last, so onResult meets a manor already in its
            // new state.
            const auto held = std::move(*statusInfo_);
            releaseInfo();
            updateState(held);
        }
        if (battleResult_) {
            const auto result = std::move(*battleResult_);
            releaseBattleResult();
            onResult(result);
        }
    });
}

// Stops the timer only. The sprite stays visible, so a caller that ends a strike early must hide
// strike_ itself.
void ManorItemObject::cancelEffect() {
    timer::cancel(atkTimer_);
    atkTimer_ = {};
}

void ManorItemObject::showEffect() {
    // Played on the item itself and not in mark_, so with shared layers it takes the item's own
    // depth and not that of the marks.
    sprNewMod::playSprite(this, "buildingLvUpEffect", {}, {.time = 1000ms, .loopCount = 1});
}
