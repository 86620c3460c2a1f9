/*
 * Shows a grid of section tiles, the attacks left and the wait for the next one, all read from the
 * shared allnMysteryMod store. The scene sets that store up first and clears it on closing. Tiles
 * are built with placeholder content and take their real state in refresh, which runs when a store
 * update replies or when the section page opened from a tile closes. A one-second ticker lets due
 * attacks recover, redraws the count and asks for new data when the day turns.
 */
#include <fmt/format.h>

#include <array>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/alliance/model/mysteryRealm.h"
#include "game/alliance/sceneNames.h"
#include "game/alliance/screens/mysteryViews.h"
#include "game/alliance/screens/rulePopup.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/rules/numberText.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace {

using allnMysteryMod::Chest;

// Read at section - 1, so a locked section 2 takes entry 1, 玄天谷. The table has six entries, so
// section numbers have to stay within 1 to 6.
constexpr std::array lockNames{"", "玄天谷", "如来门", "血狼窟", "正天教", "幽冥鬼城"};
constexpr std::array rules{"1、击败秘境章节内所有守护者后即可解锁下一章节，秘境章节为永久解锁；",
                           "2、攻打秘境会消耗1次攻击次数，次数每4小时恢复1次，最高储备5次；",
                           "3、攻打秘境守护者不会损失玩家的任何侍卫；",
                           "4、攻击秘境守护者获得战斗奖励，成功击杀获得击杀奖励；",
                           "5、击败秘境守护者后会出现通关宝箱，联盟内贡献值足够的成员可领取；",
                           "6、每日0点将重置联盟秘境的进度。"};
constexpr int day = 86400;
constexpr double countY = 170;

void showRules() {
    rulePopup::show("规则", rules, 560, 190, 10);
}

/// A section of the realm: its progress, its waiting chest, or what unlocks it.
class SectionTile : public display::GroupObject {
public:
    display::Callback<void(int)> onOpen{this};

    // Creates the parts once and hides those that depend on progress; update later only switches
    // them and rewrites the line. The 0/5 is a placeholder until then.
    void build(int section) {
        section_ = section;
        art_ = display::newGroup(this);
        imageMod::create(art_, "box", 1, fmt::format("box_alln_mystery_bg{}", section));
        imageMod::create(art_, "text", 1, fmt::format("text_alln_mystery_name_{}", section), {0, -110});
        line_ = uiMod::strokeText({.parent = this,
                                   .y = 100,
                                   .str = "通关 : 0/5",
                                   .size = 22,
                                   .color1 = 1,
                                   .color2 = 12,
                                   .align = Align::center});
        unlock_ = uiMod::strokeText(
            {.parent = this, .y = 130, .str = "解锁", .size = 22, .color1 = 8, .color2 = 12, .align = Align::center});
        unlock_->isVisible = false;
        allPassed_ = imageMod::create(this, "text", 1, "text_alln_mystery_all_pass", {0, 100});
        allPassed_->isVisible = false;
        lock_ = imageMod::create(this, "other", 1, "alln_mystery_lock", {0, 10});
        lock_->isVisible = false;
        // Both box images lie on the same spot. update shows the one that matches the chest type
        // and hides the whole group when no chest waits.
        chest_ = display::newGroup(this, {55, 30});
        imageMod::create(chest_, "box", 1, "circle_box");
        normalBox_ = imageMod::create(chest_, "button", 2, "mystery_normal_box");
        bossBox_ = imageMod::create(chest_, "button", 2, "mystery_boss_box");
        chest_->isVisible = false;
        gameUiMod2::btnClick({.target = art_,
                              .finishListener =
                                  [this] {
                                      // isOpen_ starts as false, so a tile also ignores taps until
                                      // a first update has found its section unlocked.
                                      if (!isOpen_) return;
                                      musicMod::play(sounds::click);
                                      onOpen(section_);
                                  },
                              // A locked tile answers no tap, not even with its sound.
                              .musicType = 0});
    }

    // Reads the store afresh on each call, so it can run any number of times. An unlock number of
    // 0 means locked. The open branch takes back the grey, the lock and the unlock line of the
    // locked one, so a tile can open without being rebuilt.
    void update() {
        const int unlocked = allnMysteryMod::getSectionUnlockNum(section_);
        if (unlocked == 0) {
            isOpen_ = false;
            // The whole tile greys, its lines and its lock as well.
            uiMod::setFillColor(self());
            lock_->isVisible = true;
            line_->setText(std::string("通关") + lockNames[static_cast<std::size_t>(section_ - 1)]);
            line_->isVisible = true;
            allPassed_->isVisible = false;
            unlock_->isVisible = true;
            return;
        }
        isOpen_ = true;
        uiMod::cancelFillColor(self());
        lock_->isVisible = unlock_->isVisible = false;
        const int passed = allnMysteryMod::getSectionPassNum(section_);
        const int total = static_cast<int>(allnMysteryMod::getSectionChapter(section_).size());
        // The line and the image share one place, and exactly one of them shows. With 3 of 5
        // chapters passed the line reads 通关 : 3/5; at 5 of 5 the image replaces it.
        allPassed_->isVisible = passed == total;
        line_->isVisible = passed != total;
        line_->setText(fmt::format("通关 : {}/{}", passed, total));
        const auto chest = allnMysteryMod::getSectionUnclaimedType(section_);
        chest_->isVisible = chest != Chest::none;
        normalBox_->isVisible = chest == Chest::normal;
        bossBox_->isVisible = chest == Chest::boss;
    }

private:
    // shared_from_this needs a tile that a shared pointer already owns, so this must not be called
    // from a constructor.
    Group self() { return std::static_pointer_cast<display::GroupObject>(shared_from_this()); }

    int section_ = 1;
    bool isOpen_ = false;
    Group art_;
    StrokeText line_;
    StrokeText unlock_;
    Image allPassed_;
    Image lock_;
    Group chest_;
    Image normalBox_;
    Image bossBox_;
};

class MysteryScene : public scenes::SceneWith<scenes::NoParams> {
    void create() override {
        // Has to come before the reads of the store further down, the first of which is the attack
        // limit.
        allnMysteryMod::initMysteryData();
        gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg", .closeListener = [this] {
                 allnMysteryMod::cleanMysteryData();
                 // The ticker stops together with the clearing of the store, because tick would
                 // otherwise go on reading the attack count from it.
                 timer::cancel(ticker_);
                 scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
             }});
        imageMod::create(this, "text", 1, "text_title_alliance_mystery", {HALF_W, 28});
        max_ = allnMysteryMod::getDailyAtkTotalNum();
        uiMod::plainText({.parent = this,
                          .x = 40,
                          .y = countY,
                          .str = "可攻击次数:",
                          .size = 24,
                          .color = 1,
                          .anchor = Anchor::left});
        count_ = uiMod::plainText(
            {.parent = this, .x = 175, .y = countY, .str = "", .size = 24, .color = 1, .anchor = Anchor::left});
        countdown_ = uiMod::plainText(
            {.parent = this, .x = 235, .y = countY, .str = "", .size = 24, .color = 16, .anchor = Anchor::left});
        myWidget::createButton(
            {.parent = this, .x = 567, .y = countY, .defaultFile = "btn_info", .onRelease = showRules});
        for (int section = 1; section <= allnMysteryMod::sectionCount; ++section) {
            const auto tile = display::make<SectionTile>(this, section);
            // Three tiles to a row. Section 5 has column 4 % 3 = 1 and row 4 / 3 = 1, which puts
            // it at 320, 740.
            tile->setPosition(110 + ((section - 1) % 3) * 210.0, 360 + ((section - 1) / 3) * 380.0);
            tile->onOpen = [this](int opened) {
                // The section page lies over the scene and may outlive it.
                mysteryViews::openSection(opened, owned(this, [this] { refresh(); }));
            };
            tiles_.push_back(tile);
        }
        gameUiMod::createStoneButton({.parent = this, .x = HALF_W, .y = 1060, .label = "战事记录", .onRelease = [] {
                                          mysteryViews::openRecords();
                                      }});
        gameUiMod::createDialogLight(this, 980);
        const auto time = common::secToTable(serverClock::now());
        // Seconds left in the server's day, set before the ticker starts to count them down. At
        // 23:59:50 this is 86400 - 82800 - 3540 - 50 = 10.
        toMidnight_ = day - time.hour * 3600 - time.min * 60 - time.sec;
        ticker_ = timer::every(this, 1s, [this] { tick(); });
        showCount();
        // The tiles get their first update when this reply comes. Until then they show what build
        // left, and only the attack count has been filled in.
        allnMysteryMod::updateMysteryData(owned(this, [this](const allnMysteryMod::RealmReply&) { refresh(); }));
    }

    void refresh() {
        showCount();
        for (const auto& tile : tiles_) tile->update();
    }

    // With 3 attacks left of a limit of 5 the count reads 3/5 and the countdown shows; at the
    // limit the countdown hides. The wait is held at 0 or above, so a recovery that is already due
    // never reads as a negative time.
    void showCount() {
        const int left = allnMysteryMod::getMysteryAtkNum();
        count_->setText(fmt::format("{}/{}", left, max_));
        countdown_->isVisible = left < max_;
        countdown_->setText(
            "(" + logicMod::transSecond(std::max<std::int64_t>(mysteryRealm::secondsToRecovery(), 0), false) + ")");
    }

    void tick() {
        // Counts ticks and does not read the clock again. The tick that brings it to 0 starts a
        // new full day and reloads the store, and the reply then redraws tiles and count.
        if (--toMidnight_ <= 0) {
            toMidnight_ = day;
            allnMysteryMod::updateMysteryData(owned(this, [this](const allnMysteryMod::RealmReply&) { refresh(); }));
        }
        // Runs before the count is drawn, so an attack regained now shows in this same tick.
        mysteryRealm::recoverIfDue();
        showCount();
    }

    std::vector<Shared<SectionTile>> tiles_;
    Text count_;
    Text countdown_;
    int max_ = 0;
    std::int64_t toMidnight_ = day;
    timer::Handle ticker_;
};

const scenes::Entry<MysteryScene> entry{allianceScenes::mystery};

}  // namespace
