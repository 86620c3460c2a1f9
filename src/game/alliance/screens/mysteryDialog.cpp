/*
 * Shows the mystery realm's sections as full-screen pages that slide sideways, with their
 * chapters' guardians and chests, and leads from a guardian to its popup and on to a battle. The
 * page builds the sections side by side around the one asked for, and swipes move the pages
 * together. The tiles read their progress from allnMysteryMod at each update, so a refresh after a
 * server reply is enough to bring the screen up to date. A tap on a guardian fetches its chapter
 * first, then opens the popup, whose attack button leads to the army dialog. The caller's listener
 * runs as the page begins to close.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/alliance/model/mysteryRealm.h"
#include "game/alliance/screens/mysteryViews.h"
#include "game/common/armyFormation.h"
#include "game/common/awardGain.h"
#include "game/common/battleDoors.h"
#include "game/shop/model/goodsAwards.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/chestButton.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/toast.h"

namespace mysteryViews {
namespace {

using namespace runtime::data;

constexpr int sections = allnMysteryMod::sectionCount;
// Places of a section's chapters, in the order of their ids, zigzagging down the page.
constexpr std::array<Point, 5> spots{Point{430, 290}, Point{210, 450}, Point{430, 610}, Point{210, 770},
                                     Point{430, 930}};
// A swipe must be longer than this to turn the page when it has not crossed half the screen;
// shorter ones slide back.
constexpr double turnFrom = 40;
constexpr double halfScreen = SCREEN_W / 2;
constexpr int shortColor = 8;
constexpr int enoughColor = 6;

// Small ids are moved up by 100 to match the picture names: 7 gives npc_107, while 100 and above
// stay as they are.
int portraitOf(int imgId) {
    return imgId < 100 ? imgId + 100 : imgId;
}

/// One chapter: its guardian while it stands, its chest once it has fallen, a cloud while it is locked.
class ChapterTile : public display::GroupObject {
public:
    display::Callback<void(int)> onGuardian{this};

    void build(const MysteryChapterRow& row) {
        // The row is copied because update and the tap listeners need it long after the build.
        row_ = row;
        imageMod::create(this, "other", 1, row.Boss == 1 ? "alln_mystery_role_bg_boss" : "alln_mystery_role_bg_normal");
        // The portrait, the bar and the name share one group, so that a fallen guardian disappears
        // with a single flag.
        guardian_ = display::newGroup(this);
        display::newImage(guardian_, fmt::format("assets/unpack/npc/npc_{}.png", portraitOf(row.ImgId)), {0, -20});
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = guardian_, .x = -70, .y = 55, .barType = 11, .barName = "bar_red"});
        imageMod::create(guardian_, "other", 1, "alliance_main_title_bg", {0, 85})->setScale(0.8);
        uiMod::strokeText({.parent = guardian_,
                           .y = 85,
                           .str = fmt::format("{}LV.{}", row.Name, row.Level),
                           .size = 18,
                           .color1 = 1,
                           .color2 = 12,
                           .align = Align::center});
        gameUiMod2::btnClick({.target = guardian_,
                              .finishListener =
                                  [this] {
                                      // The lock is tested at the tap, not when the listener is
                                      // made, so a chapter unlocked by a later update answers
                                      // without rebuilding the tile.
                                      if (isUnlocked_) onGuardian(row_.Id);
                                  },
                              // The guardian's own tap plays the sound, and only once it is unlocked.
                              .musicType = 0});
        const bool isBoss = row.Boss == 1;
        chest_ = gameUiMod2::awardBoxClick({.parent = this,
                                            .defaultBox = isBoss ? "mystery_boss_box" : "mystery_normal_box",
                                            .openBox = isBoss ? "mystery_boss_box_open" : "mystery_normal_box_open",
                                            .packIndex = 2,
                                            .finishListener = [this] { openChest(); }});
        // The opened box is a separate picture in the same place as the chest. update shows one or
        // the other once the chapter is cleared, and neither before that.
        opened_ = imageMod::create(this, "button", 2, isBoss ? "mystery_boss_box_open" : "mystery_normal_box_open");
        plate_ = display::newGroup(this, {0, 80});
        uiMod::plainText(
            {.parent = plate_, .x = -90, .str = "领取条件:", .size = 18, .color = 1, .anchor = Anchor::left});
        imageMod::create(plate_, "icon", 1, "contribution", {20, 0});
        need_ = uiMod::strokeText({.parent = plate_,
                                   .x = 40,
                                   .str = row.DonateLimit,
                                   .size = 20,
                                   .color1 = 6,
                                   .color2 = 12,
                                   .anchor = Anchor::left});
        // Added last so that it covers the guardian beneath it.
        cloud_ = imageMod::create(this, "other", 1, "mystery_lock_cloud");
        update();
    }

    // Brings the tile into one of three states: locked, standing or cleared. It can be called at
    // will, since each state sets the visibility it depends on from the model rather than from
    // what was shown before. The parts must exist already, which is why the build calls it at its
    // end.
    void update() {
        const auto chapter = allnMysteryMod::getMysteryChapterInfo(row_.Id);
        // A chapter without progress data counts as locked.
        isUnlocked_ = static_cast<bool>(chapter);
        if (!chapter) {
            chest_->isVisible = opened_->isVisible = plate_->isVisible = false;
            cloud_->isVisible = true;
            // The tint covers the whole tile, the guardian included, and is taken off again in the
            // branch for unlocked chapters.
            uiMod::setFillColor(this);
            return;
        }
        cloud_->isVisible = false;
        uiMod::cancelFillColor(this);
        if (chapter->isCleared()) {
            // A cleared chapter gets an empty bar without its troops being counted.
            bar_->setBarScale(0);
            guardian_->isVisible = false;
            plate_->isVisible = true;
            const bool claimed = allnMysteryMod::checkChapterHasGetAwards(row_.Id);
            chest_->isVisible = !claimed;
            opened_->isVisible = claimed;
            // Shuts the box again for a chest that is still to be claimed, in case an earlier tap
            // left it shown open.
            if (!claimed) chest_->close();
            const bool enough = logicMod::canPay(allnMysteryMod::chestCondition(row_));
            // The figure's colour and the chest's own lock come from the same test, so the red or
            // green number and what the tap does agree.
            chest_->cantOpen = !enough;
            need_->setFontColor(uiMod::getNewColorParams(enough ? enoughColor : shortColor));
            return;
        }
        guardian_->isVisible = true;
        chest_->isVisible = opened_->isVisible = plate_->isVisible = false;
        // The bar shows the troops left in the formation against the starting strength: 500 left
        // of 2000 gives 0.25. A starting strength of 0 gives an empty bar and avoids dividing by
        // zero.
        std::int64_t left = 0;
        for (const auto& slot : allnMysteryMod::getChapterFormation(row_.Id)) left += slot.num;
        bar_->setBarScale(row_.InitArmyNum > 0 ? static_cast<double>(left) / static_cast<double>(row_.InitArmyNum) : 0);
    }

private:
    void openChest() {
        // Tested again at the tap, because the contribution may have changed since the last
        // update. If it falls short, nothing is sent and the player is told how to earn more.
        if (!logicMod::canPay(allnMysteryMod::chestCondition(row_))) {
            musicMod::play(sounds::click);
            const auto toast = display::newGroup();
            uiMod::strokeText({.parent = toast,
                               .y = -16,
                               .str = "贡献点不足",
                               .size = 26,
                               .color1 = 8,
                               .color2 = 12,
                               .align = Align::center});
            uiMod::strokeText({.parent = toast,
                               .y = 18,
                               .str = "(书院捐献或攻击秘境守护者可获得贡献点)",
                               .size = 20,
                               .color1 = 1,
                               .color2 = 12,
                               .align = Align::center});
            gameUiMod::showMsgPopup({.showTime = 1500ms, .showGroup = toast});
            // Takes the figure's colour and the chest's state from the present contribution again.
            update();
            return;
        }
        musicMod::play(sounds::reward);
        // A claim that is refused, or not sent, leaves the box shown open until the tile is next updated.
        allnMysteryMod::getChapterRewards(row_.Id, owned(this, [](const allnMysteryMod::ChestReply& reply) {
                                              // The rewards go to the player's goods first; the
                                              // effect then shows the same list.
                                              goodsMod::awardAllGoods(reply.AwardsList);
                                              gameUiMod::showNewGettAwardEffect({.itemList = reply.AwardsList});
                                          }));
    }

    MysteryChapterRow row_;
    // Remembers the outcome of the last update for the guardian's tap.
    bool isUnlocked_ = false;
    Group guardian_;
    ProgressBar bar_;
    ChestButton chest_;
    Image opened_;
    Group plate_;
    StrokeText need_;
    Image cloud_;
};

using Tile = Shared<ChapterTile>;

/// The attacks left and the member's total contribution, under the title.
struct Counters {
    Text attacks;
    Text donate;
};

// Makes the labels with empty figures and hands the two figures back; SectionPage::refresh fills
// them in.
Counters addCounters(const Group& parent) {
    Counters counters;
    uiMod::plainText(
        {.parent = parent, .x = 30, .y = 110, .str = "可攻击次数 : ", .size = 22, .color = 1, .anchor = Anchor::left});
    counters.attacks = uiMod::plainText(
        {.parent = parent, .x = 165, .y = 110, .str = "", .size = 22, .color = 16, .anchor = Anchor::left});
    // The icon and the figure follow the label, so that the icon never covers its last glyph.
    const auto label = uiMod::plainText(
        {.parent = parent, .x = 380, .y = 110, .str = "总贡献:", .size = 22, .color = 1, .anchor = Anchor::left});
    const auto icon = imageMod::create(parent, "icon", 1, "contribution", {0, 110});
    // The label is anchored at its left, so its right edge is x + width. With a label 70 wide and
    // an icon 30 wide the icon's middle is 380 + 70 + 6 + 15 = 471. It is first made at x 0
    // because its own width is needed here.
    icon->x = label->x + label->width() + 6 + icon->width() / 2;
    // Starts 6 after the icon's right edge; with the same widths that is 471 + 15 + 6 = 492.
    counters.donate = uiMod::plainText({.parent = parent,
                                        .x = icon->x + icon->width() / 2 + 6,
                                        .y = 110,
                                        .str = "",
                                        .size = 22,
                                        .color = 16,
                                        .anchor = Anchor::left});
    return counters;
}

/// A section's title across a popup, with the rule under it.
void addSectionTitle(const PopupBox& popup, const std::string& title, double y) {
    uiMod::strokeText({.parent = popup,
                       .x = HALF_W,
                       .y = y,
                       .str = title,
                       .size = 24,
                       .color1 = 2,
                       .color2 = 12,
                       .align = Align::center});
    imageMod::create(popup, "other", 1, "line_7", {HALF_W, y + 24});
}

/// The guardian's popup, and where its sections begin: high enough that the attack button stands clear below the
/// names and counts of the troops' back row. So tall a box stands a little below the screen's middle, so that the
/// roof over its title stays on the screen.
constexpr double guardianHeight = 960;
constexpr double guardianY = HALF_H + 30;
// The sections begin 400 above the box's middle, which is HALF_H - 370 on the screen.
constexpr double guardianTop = guardianY - 400;
// Measured from the box's lower edge: 30 + 480 - 50 puts the button at HALF_H + 460. It follows
// along if the height or the middle is changed.
constexpr double guardianAttackY = guardianY + guardianHeight / 2 - 50;

/// A guardian's popup: the chest that beating it opens and its troops; the attack is the caller's to add.
PopupBox guardianPopup(const MysteryChapterRow& row, int chapterId) {
    const auto popup = gameUiMod::createPopupBoxBg({.y = guardianY, .height = guardianHeight, .titleText = row.Name});
    const double top = guardianTop;
    addSectionTitle(popup, "通关宝箱", top);
    const bool isBoss = row.Boss == 1;
    const auto chest = display::newGroup(popup, {HALF_W, top + 130});
    imageMod::create(chest, "box", 3, "building_bg")->setScale(0.7);
    imageMod::create(chest, "button", 2, isBoss ? "mystery_boss_box" : "mystery_normal_box", {0, -10});
    uiMod::plainText({.parent = chest,
                      .y = 55,
                      .str = isBoss ? "黄金宝箱" : "普通宝箱",
                      .size = 22,
                      .color = 10,
                      .align = Align::center});
    addSectionTitle(popup, "部队信息", top + 240);
    std::map<int, int> stars;
    // The formation view takes its stars by job number from 1, while the row stores them from 0.
    // Ranks {3, 5} become 1 -> 3 and 2 -> 5.
    for (std::size_t job = 0; job < row.Rank.size(); ++job) stars[static_cast<int>(job) + 1] = row.Rank[job];
    gameUiMod::createArmyFormation({.parent = popup,
                                    .y = top + 280,
                                    .formation = allnMysteryMod::getChapterFormation(chapterId),
                                    .starRank = stars,
                                    .txtType = 2});
    return popup;
}

// The whole screen of the realm. pages_[n - 1] is section n, and the pages keep the same distance
// from each other at rest and while dragged, so the section on screen is found from their x alone.
// row_ itself stays put; only the pages in it move.
class SectionPage : public display::GroupObject {
public:
    display::Callback<void()> updateListener{this};

    void build(int sectionId) {
        // Set first, because the pages are placed relative to it and the title's picture is named
        // after it.
        current_ = sectionId;
        uiMod::createTouchBlocker(this, SCREEN_CENTER);
        board_ = gameUiMod::createBoardBg({.parent = this,
                                           .titleBgPath = "assets/unpack/bg/alln_mystery_title_bg.png",
                                           .closeListener = [this] { close(); }});
        const auto& board = board_;
        row_ = display::newGroup(this);
        for (int section = 1; section <= sections; ++section) addSection(section);
        // The sections lie over the board and hide it wholly, and its title bar and close button lie over them.
        insert(board->topBgGroup);
        // The title bar now belongs to this page instead of the board, so its position is set anew
        // in the page's coordinates. Having been moved out, it stays visible when the board is
        // hidden on the next line.
        board->topBgGroup->setPosition(0, 0);
        board->isVisible = false;
        // Only the one or two sections on screen are drawn.
        timer::everyFrame(this, [this](Millis) {
            // At rest the neighbours lie at exactly one screen's width, which the strict
            // comparison leaves out, so one page is drawn. During a slide two lie within that
            // distance.
            for (const auto& page : pages_) page->isVisible = std::abs(page->x) < SCREEN_W;
        });
        title_ = imageMod::create(this, "text", 1, fmt::format("text_title_mystery_name_{}", current_), {HALF_W, 28});
        const auto counters = addCounters(this);
        attacks_ = counters.attacks;
        donate_ = counters.donate;
        left_ = imageMod::create(this, "other", 1, "arrow", {28, HALF_H});
        right_ = imageMod::create(this, "other", 1, "arrow", {SCREEN_W - 28, HALF_H});
        // The right arrow is the same picture, mirrored.
        right_->xScale = -1;
        // Wide enough to catch a swipe wherever it starts on the screen. It is sent to the back of
        // the row so that guardians and chests get their taps first.
        const auto swipe = display::newTouchArea(row_, {HALF_W, HALF_H}, {SCREEN_W * sections * 2, SCREEN_H});
        swipe->toBack();
        swipe->onTouch([this](const TouchEvent& event) { return handleSwipe(event); });
        // Needs the tiles, the counters and the arrows, so it comes after they have been made.
        refresh();
        y = SCREEN_H;
        // The page slides in from below, and swipes are ignored until it has arrived.
        tween::to(this, {.time = 300ms, .y = 0, .onComplete = [this] { isSettled_ = true; }});
    }

    // Rereads the counters, the tiles of each section, including those off screen, and the arrows.
    // A won battle can unlock a chapter in the next section, so the arrows belong to it.
    void refresh() {
        attacks_->setText(
            fmt::format("{}/{}", allnMysteryMod::getMysteryAtkNum(), allnMysteryMod::getDailyAtkTotalNum()));
        donate_->setText(std::to_string(TbAllianceMember.TotalDonate));
        for (const auto& tile : tiles_) tile->update();
        setArrows();
    }

private:
    // The last section before the first one without an unlocked chapter. If sections 1 to 3 have
    // some and section 4 has none, the result is 3. It is at least 1, so it can be used as an
    // index into the pages after subtracting 1.
    int lastUnlocked() const {
        for (int section = 1; section <= sections; ++section) {
            if (allnMysteryMod::getSectionUnlockNum(section) == 0) return std::max(section - 1, 1);
        }
        return sections;
    }

    void addSection(int section) {
        // With section 3 opened, section 1 starts two widths to the left, section 3 at 0 and
        // section 4 one width to the right.
        const auto page = display::newGroup(row_, {(section - current_) * SCREEN_W, 0});
        display::newImageRect(page, fmt::format("assets/unpack/bg/alliance_mystery_bg_{}.jpg", section), SCREEN_SIZE,
                              SCREEN_CENTER);
        auto rows = allnMysteryMod::getSectionChapter(section);
        // The order in which the model returns the chapters is not relied on; sorting by id gives
        // each chapter the same spot each time.
        std::ranges::sort(rows, {}, [](const auto& row) { return row->Id; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto tile = display::make<ChapterTile>(page, *rows[i]);
            // Chapters after the fifth would all take the last spot rather than read past the
            // array.
            tile->setPosition(spots[std::min<std::size_t>(i, spots.size() - 1)]);
            tile->onGuardian = [this](int chapterId) { tapGuardian(chapterId); };
            tiles_.push_back(tile);
        }
        pages_.push_back(page);
    }

    void setArrows() {
        left_->isVisible = current_ > 1;
        right_->isVisible = current_ < lastUnlocked();
    }

    bool handleSwipe(const TouchEvent& event) {
        if (!isSettled_) return true;
        switch (event.phase) {
            case TouchPhase::began:
                // A touch during a slide stops the pages where they are, and the drag continues
                // from there.
                for (const auto& page : pages_) tween::cancel(page);
                startX_ = event.x;
                starts_.clear();
                // Each page's starting x is kept, so that moves are reckoned from the start of the
                // touch and do not add up errors from event to event.
                for (const auto& page : pages_) starts_.push_back(page->x);
                return true;
            case TouchPhase::moved: {
                // A touch that began elsewhere moves nothing.
                if (starts_.size() != pages_.size()) return true;
                const double offset = limit(event.x - startX_);
                for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->x = starts_[i] + offset;
                // The section follows the finger, but the title and arrows change only when the
                // slide has ended.
                current_ = nearestSection();
                return true;
            }
            default:
                // Reached when the touch ends in whatever way. The starting positions are then
                // dropped, which marks that no drag is going on.
                if (starts_.size() == pages_.size()) settle(event.x - startX_);
                starts_.clear();
                return true;
        }
    }

    /// Section 1 never moves right of its place, nor the last unlocked one left of it.
    double limit(double offset) const {
        if (starts_.empty()) return 0;
        // The first page's start is 0 or to the left of it, so its negative is the room to the
        // right. Opened at section 2 of 3 unlocked ones, with width W, the starts are -W, 0 and W,
        // and the offset may run from -W to W. As the last unlocked page never lies left of the
        // first, the lower bound is never above the upper one, which clamp requires.
        const double maxOffset = -starts_.front();
        const double minOffset = -starts_[static_cast<std::size_t>(lastUnlocked() - 1)];
        return std::clamp(offset, minOffset, maxOffset);
    }

    // The section whose page covers the middle of the screen. At exactly half a width two pages
    // qualify and the lower section is taken; if none does, the current one stays.
    int nearestSection() const {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            if (std::abs(pages_[i]->x) <= halfScreen) return static_cast<int>(i) + 1;
        }
        return current_;
    }

    void settle(double distance) {
        int target = nearestSection();
        // These two lines turn the page for a short swipe. At -60 from section 2 the nearest is
        // still 2, so the target becomes 3 if it is unlocked. A swipe past half the screen has
        // already changed the nearest section, and stepping again would skip one.
        if (distance > turnFrom && distance < halfScreen && target > 1) --target;
        if (distance < -turnFrom && distance > -halfScreen && target < lastUnlocked()) ++target;
        // How far the target page is from 0. Adding the same amount to each page keeps their
        // distances.
        const double amount = -pages_[static_cast<std::size_t>(target - 1)]->x;
        const auto time = mysteryRealm::slideTime(amount);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const bool isLast = i + 1 == pages_.size();
            tween::to(pages_[i], {.time = time, .x = pages_[i]->x + amount, .onComplete = [this, isLast] {
                                      // Each page has its own tween, but the title and arrows need
                                      // replacing only once, so the last page's tween does it.
                                      if (!isLast) return;
                                      current_ = nearestSection();
                                      display::remove(title_);
                                      title_ = imageMod::create(this, "text", 1,
                                                                fmt::format("text_title_mystery_name_{}", current_),
                                                                {HALF_W, 28});
                                      setArrows();
                                  }});
        }
    }

    void tapGuardian(int chapterId) {
        musicMod::play(sounds::click);
        // The popup waits for the reply, so it shows the chapter's present troops rather than
        // those from the last visit, and the tile's bar is brought in line at the same time.
        allnMysteryMod::updateItemMysteryData(chapterId,
                                              owned(this, [this, chapterId](const allnMysteryMod::ChapterReply&) {
                                                  refresh();
                                                  openGuardian(chapterId);
                                              }));
    }

    void openGuardian(int chapterId) {
        const auto row = allnMysteryMod::getMysteryCfg(chapterId);
        const auto chapter = allnMysteryMod::getMysteryChapterInfo(chapterId);
        // Without a configured row or progress data there is nothing to show, and no popup opens.
        if (!row || !chapter) return;
        const auto popup = guardianPopup(*row, chapterId);
        myWidget::textButton({.parent = popup,
                              .x = HALF_W,
                              .y = guardianAttackY,
                              .text = "进   攻",
                              .isRed = true,
                              // The popup stands in the global group and may outlive this page.
                              .onRelease = owned(this, [this, popup, chapterId] { attack(popup, chapterId); })});
    }

    void attack(const PopupBox& popup, int chapterId) {
        // With no attacks left the guardian's popup stays open behind the message.
        if (allnMysteryMod::getMysteryAtkNum() <= 0) return gameUiMod::showMsgPopup("当前攻击次数已用完。");
        popup->removeGroup();
        // Bound to this page, because the army dialog and the battle may still be running when the
        // page has gone. The local name hides the method, hence the explicit this inside.
        const auto refresh = owned(this, [this] { this->refresh(); });
        battlePrepareDialog::create({.battleType = enums::battleType::ALLN_MYSTERY_ATK,
                                     .atkFunc =
                                         [chapterId, refresh](const FormationRecord& record) {
                                             mysteryRealm::attack(
                                                 chapterId, record.embattle,
                                                 [close = record.closeSetArmy](const MysteryAttackReply& reply) {
                                                     // The army dialog's own closing function was copied
                                                     // out of the record, since the record is only a
                                                     // reference during the call and the reply comes
                                                     // later. It may be empty. The dialog is closed
                                                     // before the battle plays.
                                                     if (close) close();
                                                     BattleResult result;
                                                     result.isWinner = reply.winner ? 1 : 0;
                                                     result.AwardsList = reply.AwardsList;
                                                     gameUiMod::playBatlle(reply.FightInitData,
                                                                           enums::battleType::ALLN_MYSTERY_ATK, result);
                                                 },
                                                 refresh);
                                         },
                                     .chapterInfo = {.ChapterId = chapterId}});
    }

    void close() {
        // Goes on only if the board agrees to begin closing, so the listener and the slide below
        // are skipped otherwise.
        if (!board_->beginClosing()) return;
        updateListener();
        // Stops a slide still under way, so that the pages do not keep moving sideways while the
        // screen slides down.
        for (const auto& page : pages_) tween::cancel(page);
        tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    Board board_;
    int current_ = 1;
    bool isSettled_ = false;
    double startX_ = 0;
    // The pages' x at the start of the touch; empty while no drag is going on.
    std::vector<double> starts_;
    Group row_;
    std::vector<Group> pages_;
    std::vector<Tile> tiles_;
    Image title_;
    Image left_;
    Image right_;
    Text attacks_;
    Text donate_;
};

}  // namespace

Group openSection(int sectionId, std::function<void()> updateListener) {
    const auto page = display::make<SectionPage>(globalGroup(), sectionId);
    // Set after the page is built. That is early enough, because only close runs the listener, and
    // it takes the close button to get there.
    page->updateListener = std::move(updateListener);
    return page;
}

}  // namespace mysteryViews
