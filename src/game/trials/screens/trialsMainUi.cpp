// The trials' head-up bar.
#include "game/trials/screens/trialsMainUi.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/common/itemSpeedBox.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/numberText.h"
#include "game/services/model/discipleMod.h"
#include "game/trials/model/events.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/sceneNames.h"
#include "game/trials/screens/trialsReportDialog.h"
#include "game/trials/screens/trialsUi.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace {

using trialsMod::chapterCount;

constexpr double buttonPitch = 125;
constexpr double stripY = 990;
constexpr double stripHeight = 150;
constexpr double stripLeftmost = -1650;
constexpr double topBarHeight = 110;
constexpr double hospitalShare = 0.15;
constexpr int lostSkillChapter = 3;

constexpr std::array<const char*, 9> regions{"江南", "东南", "东洲", "东北", "朔北", "西北", "西境", "西南", "京师"};

constexpr std::array<const char*, 4> rules{
    "1、每次进攻胜利后或扫荡关卡需消耗1点挑战次数,挑战次数每2小时恢复1点,提高VIP等级可购买更多挑战次数。",
    "2、部分关卡可重复攻打,三星关卡可进行快速扫荡。",
    "3、每一章节获得相应星级后可领取星级奖励。",
    "4、攻打关卡战损的侍卫50%进入医馆，50%直接治疗恢复。",
};

// A chapter is open as soon as its first section is.
bool isOpen(int chapter) {
    return trialsMod::checkSectionUnlock(chapter, 1);
}

// True when the first section has no record at all; a stored 0 counts as fought.
bool isNeverFought(int chapter) {
    return !trialsMod::getTrialsStar(chapter, 1).has_value();
}

void showRules() {
    trialsUi::showNotes({.title = "说明",
                         .lines = {rules.begin(), rules.end()},
                         .height = 522,
                         .top = HALF_H - 170,
                         .width = 450,
                         .gap = 16});
}

}  // namespace

// The parts must exist before tick and the dot checks, which write into countLine_, hospital_ and
// reportDot_. tick runs once here so that the texts are there before the timer's first second is
// over.
void TrialsMainUiObject::build(int chapter) {
    chapter_ = chapter;
    cap_ = trialsMod::getMaxAtkNum();
    period_ = getSettingMod::getEnvCfg("TrainChallengeAddTime", 60);
    // What the bar opens with counts as shown, so that a count at its cap opens without a countdown.
    shownCount_ = trialsMod::getTrialsAtkNum();
    // In seconds: a last use at 1000 and a period of 7200 give 8200.
    nextRegain_ = common::dateToSec(runtime::data::Role.LastUseTrainTime) + period_;
    addTopBar();
    addStrip();
    addSideButtons();
    addCountLine();
    writeTitle();
    tick();
    atkNumPowerTimer_ = timer::every(this, 1000ms, [this] { tick(); });
    checkReportDot();
    checkLostSkillDot();
    const Owner owner = listening_.start(this);
    eventManager::addEventListener(events::trialsUpdateReport, owner, [this] { checkReportDot(); });
    eventManager::addEventListener(events::trialsGetLostSkill, owner, [this] { checkLostSkillDot(); });
    if (isNeverFought(chapter_)) trialsUi::createChapterInfo(chapter_);
    // No time, so the strip stands at the chapter from the start instead of sliding there.
    btnScrollChapter(chapter_, 0ms, {});
}

void TrialsMainUiObject::addTopBar() {
    auto bar = display::newGroup(this);
    display::newImage(bar, "assets/unpack/bg/trials_top_bg.png", {HALF_W, topBarHeight / 2});
    bar->swallowInput();
    myWidget::createButton(
        {.parent = bar, .x = 56, .y = 48, .defaultFile = "btn_big_back_1", .audioIndex = 4, .onRelease = [] {
             trialsUi::trialsChangeEffectShow([] { scenes::hideOverlay(); });
         }});
    myWidget::createButton(
        {.parent = bar, .x = SCREEN_W - 50, .y = 48, .defaultFile = "btn_info", .onRelease = showRules});
    title_ = uiMod::strokeText({.parent = bar, .x = HALF_W, .y = 36, .size = 30, .color1 = 3, .color2 = 12});
    region_ = uiMod::plainText({.parent = bar, .x = HALF_W, .y = 76, .size = 20, .color = 16});
    // A nearly transparent rectangle takes the taps on the title. The callback reads chapter_ at
    // the tap, so it follows a change of chapter.
    auto titleArea = display::newRect(bar, {HALF_W, 40}, {400, 40}, Color::black());
    titleArea->alpha = 0.01;
    titleArea->onTap([this] {
        musicMod::play(sounds::tabClick);
        trialsUi::createChapterInfo(chapter_);
    });
}

void TrialsMainUiObject::addStrip() {
    auto bottom = display::newImage(this, "assets/unpack/bg/trials_main_ui_bg.jpg");
    bottom->setAnchor(0.5, 1);
    bottom->setPosition(HALF_W, SCREEN_H);
    bottom->swallowInput();
    strip_ = widget::newScrollView({.parent = this,
                                    .left = 0,
                                    .top = stripY - stripHeight / 2,
                                    .width = SCREEN_W,
                                    .height = stripHeight,
                                    .scrollWidth = buttonPitch * chapterCount + buttonPitch / 2,
                                    .verticalScrollDisabled = true,
                                    .friction = 0.8});
    // chapterCount must not exceed the 18 places of buttons_, which are indexed by chapter - 1.
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        auto& button = buttons_[static_cast<std::size_t>(chapter - 1)];
        // Centres lie at 62.5, 187.5 and so on, by the same sum that btnScrollChapter uses; change
        // both together.
        button.group = display::newGroup(strip_->content(), {buttonPitch * chapter - buttonPitch / 2, stripHeight / 2});
        button.background = display::newImage(button.group, "assets/unpack/icon/trials/icon_trials_bg.png");
        button.light = display::newImage(button.group, "assets/unpack/icon/trials/icon_trials_light.png");
        display::newImage(button.group, fmt::format("assets/unpack/icon/trials/icon_trials_{}.png", chapter));
        button.dot = imageMod::create(button.group, "other", 1, "num_red_point", {40, -40});
        // setChapterUnlock takes this fill away. A locked button still takes taps, which
        // gotoChapter turns down.
        if (!isOpen(chapter)) uiMod::setFillColor(button.group);
        button.group->onTap([this, chapter] { gotoChapter(chapter); });
        checkChapterAward(chapter);
    }
    imageMod::create(this, "other", 1, "trials_arrow_left", {14, stripY});
    imageMod::create(this, "other", 1, "trials_arrow_right", {SCREEN_W - 14, stripY});
    // Comes after the loop, as it touches every button.
    setSelectChapterBtn(chapter_);
}

void TrialsMainUiObject::addSideButtons() {
    auto report = imageMod::create(this, "button", 1, "btn_trials_report", {SCREEN_W - 60, 200});
    gameUiMod2::btnClick(report, [] { trialsReportDialog::create(); });
    // The dots are siblings of their buttons, not children, so they are placed on their own: 30
    // right and 30 up from the button's place.
    reportDot_ = imageMod::create(this, "other", 1, "num_red_point", {SCREEN_W - 30, 170});

    auto lostSkills = imageMod::create(this, "button", 1, "btn_lost_skill_building", {SCREEN_W - 60, 310});
    gameUiMod2::btnClick(lostSkills, [this] { openLostSkills(); });
    lostSkillDot_ = imageMod::create(this, "other", 1, "num_red_point", {SCREEN_W - 30, 280});

    // One group for the picture, the cure animation and the time, so that tick hides them
    // together.
    hospital_ = display::newGroup(this, {SCREEN_W - 60, 420});
    imageMod::create(hospital_, "button", 1, "btn_hospital");
    sprNewMod::playSprite(hospital_, "hospital_cure", {0, -10}, {.loopCount = 0, .removeAtEnd = false});
    cureTime_ = uiMod::strokeText({.parent = hospital_, .y = 52, .size = 18, .color1 = 6});
    gameUiMod2::btnClick(hospital_, [this] { openHospital(); });
}

void TrialsMainUiObject::addCountLine() {
    auto line = display::newGroup(this, {HALF_W, stripY - stripHeight / 2 - 36});
    auto backing = display::newRect(line, {}, {SCREEN_W, 52}, Color::black());
    backing->alpha = 0.45;
    line->swallowInput();
    // Anchored right at -40, and the countdown left at -34, so both texts grow away from the gap
    // between them.
    countLine_ = uiMod::strokeText({.parent = line, .x = -40, .size = 22, .color1 = 3, .anchor = Anchor::right});
    countDown_ = uiMod::strokeText({.parent = line, .x = -34, .size = 20, .color1 = 6, .anchor = Anchor::left});
    myWidget::createButton({.parent = line, .x = 200, .defaultFile = "btn_add_trials_num", .onRelease = [] {
                                trialsUi::showBuyAtkNumBox();
                            }});
}

void TrialsMainUiObject::writeTitle() {
    const auto row = trialsMod::getTrialsChapterCfg(chapter_);
    title_->setText(fmt::format("第{}章 {}", chapter_, row ? row->Name : ""));
    // Nine names serve for more chapters: chapter 10 gives index 0 again.
    region_->setText(regions[static_cast<std::size_t>((chapter_ - 1) % regions.size())]);
}

// shownCount_ holds the count of the tick before. Below the cap, the time left is nextRegain_ less
// now: with 8200 and 8150 it shows 50 s. At 0 or less it shows 0 and asks for the count again,
// this time with true.
void TrialsMainUiObject::tick() {
    int count = trialsMod::getTrialsAtkNum();
    const auto now = serverClock::now();
    if (shownCount_ < cap_) {
        auto remaining = nextRegain_ - now;
        if (remaining <= 0) {
            remaining = 0;
            count = trialsMod::getTrialsAtkNum(true);
        }
        countDown_->setText("(" + logicMod::transSecond(remaining) + ")");
        countDown_->isVisible = true;
    } else {
        countDown_->isVisible = false;
    }
    // A changed count moves the countdown: nextRegain_ is worked out again from the last use time,
    // and the text is rewritten so that it does not show the old rest. A count that has just
    // dropped below the cap gets its countdown shown on the next tick.
    if (count != shownCount_) {
        nextRegain_ = common::dateToSec(runtime::data::Role.LastUseTrainTime) + period_;
        countDown_->setText("(" + logicMod::transSecond(nextRegain_ - now) + ")");
    }
    shownCount_ = count;
    countLine_->setText(fmt::format("剩余挑战次数 : {}/{}", count, cap_));

    const auto wounded = discipleMod::getTotalDiscipleRepairCout();
    // Shows the hospital once the wounded pass 15 percent of its capacity: with a capacity of 200,
    // from 31 on.
    hospital_->isVisible = discipleMod::getHospitalCapacityUnrounded() * hospitalShare < static_cast<double>(wounded);
    const auto& cure = runtime::data::TbDiscipleCureQueue;
    cureTime_->isVisible = cure.isRunning();
    if (cure.isRunning()) {
        // Held at 0, so a cure past its end time but still running shows no negative time.
        cureTime_->setText(
            logicMod::transSecond(std::max<std::int64_t>(0, serverClock::secondsUntil(cure.EndTime)), false));
    }
}

// Centres the button, but the offset stays between stripLeftmost and 0, so buttons near the ends
// can stand off centre: chapter 18 lies at 2187.5, and at the leftmost offset of -1650 onDone gets
// x 537.5. Without a time it takes 400 ms; an empty onDone is allowed.
void TrialsMainUiObject::btnScrollChapter(int chapter, std::optional<Millis> time, std::function<void(Point)> onDone) {
    const double place = buttonPitch * chapter - buttonPitch / 2;
    const double offset = std::clamp(HALF_W - place, stripLeftmost, 0.0);
    strip_->scrollToPosition({.x = offset, .time = time.value_or(400ms), .onComplete = [onDone, place, offset] {
                                  if (onDone) onDone({place + offset, stripY});
                              }});
}

// Goes over all the buttons, so the old choice is undone without being remembered.
void TrialsMainUiObject::setSelectChapterBtn(int chapter) {
    for (int number = 1; number <= chapterCount; ++number) {
        auto& button = buttons_[static_cast<std::size_t>(number - 1)];
        const bool isSelected = number == chapter;
        button.group->setScale(isSelected ? 1 : 0.8);
        button.light->isVisible = isSelected;
        button.background->isVisible = !isSelected;
    }
}

// A locked chapter, the one already shown and a missing onChapter are turned down alike, with the
// locked sound.
void TrialsMainUiObject::gotoChapter(int chapter) {
    if (!isOpen(chapter) || chapter == chapter_ || !onChapter) {
        musicMod::play(sounds::locked);
        return;
    }
    musicMod::play(sounds::commonClick);
    trialsUi::trialsChangeEffectShow();
    setSelectChapterBtn(chapter);
    // The map changes 200 ms after the effect starts, and until then chapter_ keeps the old
    // number. writeTitle reads chapter_, so it has to come after the assignment.
    timer::after(this, 200ms, [this, chapter] {
        if (isNeverFought(chapter)) trialsUi::createChapterInfo(chapter, 500ms);
        onChapter(chapter);
        chapter_ = chapter;
        writeTitle();
        trialsUi::trialsChangeEffectHide();
    });
}

// A number outside the strip is ignored, so a caller may pass the chapter after the last one.
void TrialsMainUiObject::setChapterUnlock(int chapter) {
    if (chapter < 1 || chapter > chapterCount) return;
    uiMod::cancelFillColor(buttons_[static_cast<std::size_t>(chapter - 1)].group);
}

void TrialsMainUiObject::checkChapterAward(int chapter) {
    if (chapter < 1 || chapter > chapterCount) return;
    buttons_[static_cast<std::size_t>(chapter - 1)].dot->isVisible = trialsMod::checkChapterCanGetSatrAward(chapter);
}

void TrialsMainUiObject::checkReportDot() {
    reportDot_->isVisible = trialsMod::getTrialsReportReadStatus() == 1;
}

// Uses the same gate as openLostSkills, so no dot calls to a button that would refuse.
void TrialsMainUiObject::checkLostSkillDot() {
    lostSkillDot_->isVisible = isOpen(lostSkillChapter) && lostSkillMod::isExistRedPoint();
}

void TrialsMainUiObject::openLostSkills() {
    if (!isOpen(lostSkillChapter)) return gameUiMod::showMsgPopup("通关试炼第2章,解锁绝学堂");
    scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
    // The wait matches the overlay's slide, so the new scene comes up when the old one has gone
    // down. The timer has no owner, because this bar goes away with the overlay.
    timer::after(noOwner, 300ms,
                 [] { trialsScenes::uniqueSkill.show({}, {.effect = scenes::Effect::fromBottom, .time = 300ms}); });
}

void TrialsMainUiObject::openHospital() {
    if (runtime::data::TbDiscipleCureQueue.isRunning()) {
        gameUiMod::createItemSpeedBox({.titleText = "侍卫治疗", .pointID = buildingPos::hospital});
        return;
    }
    trialsHospitalDialog::create();
}

// Needed before the bar is dropped: the tick and both listeners capture this.
void TrialsMainUiObject::clean() {
    listening_.stop();
    timer::cancel(atkNumPowerTimer_);
}
