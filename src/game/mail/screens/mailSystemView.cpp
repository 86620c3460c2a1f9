/*
 * Draws a mail from the game as a panel that slides up over the screen: the text, below it one
 * section, and at the foot the buttons to delete and claim. The section holds an alliance notice
 * or, failing that, the attached goods, and its place follows from the height of the text. The
 * buttons are chosen from the attachment's state, which is read again after a claim. Claiming goes
 * through the sending module, while deletion is passed to the list that opened the view. Each way
 * of closing runs through one method, which refreshes that list before the panel slides out.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/common/activateSkillIcon.h"
#include "game/common/awardGain.h"
#include "game/common/convertMod.h"
#include "game/common/goodsIcon.h"
#include "game/common/headMod.h"
#include "game/common/iconPictures.h"
#include "game/mail/model/mailSend.h"
#include "game/mail/screens/mailDialog.h"
#include "game/mail/screens/mailListTab.h"
#include "game/mail/screens/panelBlocker.h"
#include "game/mail/screens/reportParts.h"
#include "game/shop/model/goodsMod.h"
#include "platform/owner.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"

namespace mailDialog {
namespace {

// Ties the stamp's effect to its cancelling in closeSelf; both must use the same tag.
constexpr const char* stampTag = "mailAwardEffect";
constexpr double stripWidth = 580;
// The box is drawn around its own centre, so its contents lie between -130 and 130 vertically and
// between -290 and 290 across.
constexpr double boxHeight = 260;
// Leaves 25 between neighbouring names, which wrap at a width of 115.
constexpr double awardPitch = 140;
constexpr int unlocksHeadquarters = 2;
constexpr int longGoodsName = 10;

const std::array electionRights{"1、可进行成员管理",          "2、可对联盟进行进阶",           "3、可设立联盟总部",
                                "4、可重新设置联盟名称&简称", "5、可修改联盟设置(旗帜、公告)", "6、可审核入盟"};

/// A line of the notice's box.
void line(const Group& box, double y, const std::string& text, int color = 10) {
    uiMod::plainText(
        {.parent = box, .x = -260, .y = y, .str = text, .size = 24, .color = color, .anchor = Anchor::left});
}

/// What the alliance's new level brings, against the last one.
void levelNotice(const Group& strip, const Group& box, int level) {
    // level is the level just reached: 5 gives "LV4 → LV5". The level below it is looked up as
    // well.
    uiMod::strokeText(
        {.parent = strip, .str = fmt::format("LV{} → LV{}", level - 1, level), .size = 26, .color1 = 1, .color2 = 11});
    const auto& before = allianceMod::getAllianceLevel(level - 1);
    const auto& after = allianceMod::getAllianceLevel(level);
    double y = -boxHeight / 2 + 40;
    // Writes a line for a value that has risen and moves down just then, so a value left out makes
    // no gap. The first line stands at -90, the next at -50.
    const auto compare = [&](const char* label, int old, int now) {
        if (now <= old) return;
        line(box, y, fmt::format("{} : {} → {}", label, old, now));
        y += 40;
    };
    compare("联盟人数", before.MemberNum, after.MemberNum);
    if (level != 2) compare("议事厅任务最高等级", before.GetDailyTaskLevel, after.GetDailyTaskLevel);
    // The line appears at the level the preceding stage asks for. If this level names stage 3 and
    // stage 2 has an UpgradeNeedLevel equal to it, stage 3 is announced. A value of 0 skips the
    // test, so stage -1 is not looked up.
    if (after.UpgradeNeedStage > 0) {
        const auto& stage = allianceMod::getAllianceStage(after.UpgradeNeedStage);
        if (allianceMod::getAllianceStage(after.UpgradeNeedStage - 1).UpgradeNeedLevel == level) {
            // Fixed at 95, near the lower edge, however many lines stand above.
            line(box, boxHeight / 2 - 35,
                 "开启" + (stage.Name.empty() ? std::string("中立盟") : stage.Name) + "的进阶");
        }
    }
}

/// The new stage: its hall, its own skill and what it opens.
void stageNotice(const Group& strip, const Group& box, int stage) {
    // A stage with an empty name is shown under the fallback name, here as in levelNotice.
    const auto& row = allianceMod::getAllianceStage(stage);
    uiMod::strokeText({.parent = strip,
                       .str = row.Name.empty() ? std::string("中立盟") : row.Name,
                       .size = 26,
                       .color1 = 1,
                       .color2 = 11});
    reportParts::numberedPicture(box, "building", "world_alliance_home", stage, {-190, 0})->setScale(0.6);
    // Skills are looked up by the stage's own number, so each stage leads to one skill.
    const auto& skill = allianceMod::getAllianceSkill(stage);
    uiMod::plainText(
        {.parent = box, .x = -40, .y = -95, .str = "独有技能 : ", .size = 24, .color = 10, .anchor = Anchor::left});
    const auto icon = activateSkillMod::createActivateSkillIcon(box, skill.IconId, {0, -40});
    icon->setLight(true);
    icon->setScale(0.6);
    uiMod::plainText(
        {.parent = box, .x = 45, .y = -40, .str = skill.Name, .size = 24, .color = 7, .anchor = Anchor::left});
    uiMod::plainText(
        {.parent = box, .x = -40, .y = 30, .str = "新增功能 : ", .size = 24, .color = 10, .anchor = Anchor::left});
    if (stage == unlocksHeadquarters) {
        uiMod::plainText(
            {.parent = box, .x = -40, .y = 75, .str = "解锁联盟总部", .size = 24, .color = 7, .anchor = Anchor::left});
    }
}

/// The attachment's goods in a row, each with its name under it; goods without an icon are left out.
void addAttachmentCells(const Group& row, const SystemMailDetail& d) {
    double x = 75;
    for (const auto& award : d.Attachment) {
        // Skipped before x moves on, so the cells close up: the first three shown stand at 75, 215
        // and 355.
        if (!headMod::hasGoodsIcon(award.Type)) continue;
        goodsMod::addAwardCell({.parent = row,
                                .x = x,
                                .y = 80,
                                .goods = award,
                                .count = goodsMod::CountBadge::unlessZero,
                                .name = goodsMod::getNewGoodsName({.Type = award.Type, .Id = award.Id}),
                                .nameSize = 20,
                                .nameColor = 10,
                                .nameAnchor = Anchor::top,
                                .nameAlign = Align::center,
                                .wrapWidth = 115,
                                .wrapsBeyond = longGoodsName});
        x += awardPitch;
    }
}

// The panel of one system mail. It needs a detail in its options, which createMailSystemView
// checks before making it.
class SystemMailView : public display::GroupObject {
public:
    void build(const SystemMailOptions& options) {
        // Kept because the buttons, the claim and the closing read the options long after this
        // call.
        options_ = options;
        const SystemMailDetail& d = *options.systemData;
        addPanelBlocker(this);
        board_ = gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = options.bgImgPath, .closeListener = [this] { closeSelf(); }});
        imageMod::create(this, "text", 1, options.titleImg, {HALF_W, 28});
        display::newImageRect(this, "assets/unpack/icon/icon_mail_system.jpg", {90, 90}, {85, 175});
        uiMod::plainText(
            {.parent = this, .x = 150, .y = 175, .str = d.Name, .size = 28, .color = 1, .anchor = Anchor::left});
        const Image line = imageMod::create(this, "other", 1, "line_4", {HALF_W, 235});
        line->setSize({600, line->height()});

        scroll_ = widget::newScrollView({.parent = this,
                                         .left = 0,
                                         .top = 250,
                                         .width = SCREEN_W,
                                         .height = 680,
                                         .bottomPadding = 40,
                                         .horizontalScrollDisabled = true});
        const auto body = uiMod::plainText({.parent = scroll_->content(),
                                            .x = 45,
                                            .y = 10,
                                            .str = d.Content,
                                            .size = 24,
                                            .color = 1,
                                            .anchor = Anchor::topLeft,
                                            .width = 550});
        // Starts the section 30 below the text: a text 200 high gives 10 + 200 + 30 = 240.
        sectionTop_ = 10 + body->height() + 30;
        strip_ = display::newGroup(scroll_->content(), {HALF_W, sectionTop_});
        // The box's upper edge comes to 45 below sectionTop_. The strip, 50 high, ends at 25,
        // which leaves 20 between them.
        box_ = display::newGroup(scroll_->content(), {HALF_W, sectionTop_ + 45 + boxHeight / 2});
        // Both stay hidden for a mail with neither notice nor goods, which then shows its text
        // alone.
        strip_->isVisible = box_->isVisible = false;
        // A notice takes precedence: if the mail also carries goods, they are not drawn here, but
        // the claim button still follows their state.
        if (d.Extra.isPresent) {
            showSection(50);
            drawNotice(d.Extra);
        } else if (!d.Attachment.empty()) {
            showSection(50);
            drawAwards(d);
        }
        addButtons();
        tween::from(this, {.time = 300ms, .y = SCREEN_H});
    }

    void closeSelf() {
        // Lets the closing run once; a second tap during the slide returns here.
        if (!board_->beginClosing()) return;
        tween::cancelTag(stampTag);
        // The list may have gone meanwhile. If it is there, its rows are rebuilt, so the award
        // sign of a claimed mail disappears.
        if (display::exists(options_.parent)) options_.parent->refreshMailListInfo();
        // Stops the entry slide if it is still running, since it would move the same y as the
        // closing one.
        tween::cancel(this);
        // The listener is copied into the callback because removeSelf can end the view, and
        // options_ with it, before the listener is called.
        tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this, listener = options_.closeListener] {
                             removeSelf();
                             if (listener) listener();
                         }});
    }

private:
    void showSection(double stripHeight) {
        strip_->isVisible = box_->isVisible = true;
        // The offset keeps the strip's upper edge at -25 for any height: 50 gives y 0 and 250
        // gives y 100.
        uiMod::createRegularNinePatchImage({.parent = strip_,
                                            .imgPath = "assets/unpack/box/box_narrow_list.png",
                                            .width = stripWidth,
                                            .height = stripHeight,
                                            .cornerWidth = 12,
                                            .cornerHeight = 12})
            ->y = stripHeight / 2 - 25;
        uiMod::createRegularNinePatchImage({.parent = box_, .width = stripWidth, .height = boxHeight});
    }

    // Empties the strip before drawing it anew, so it must be called before anything is put there.
    // A height of 50 would give the box the place it has from build; 250 moves it down by 200.
    void growStrip(double height) {
        strip_->removeChildren();
        showSection(height);
        box_->y = sectionTop_ + height + boxHeight / 2 - 5;
    }

    // The meaning of number depends on the kind: the new level, the new stage or the office won.
    // The headquarters notice uses the position instead.
    void drawNotice(const AllianceNotice& notice) {
        switch (notice.kind) {
            case AllianceNotice::Kind::level:
                return levelNotice(strip_, box_, notice.number);
            case AllianceNotice::Kind::stage:
                return stageNotice(strip_, box_, notice.number);
            case AllianceNotice::Kind::headquarters:
                return headquartersNotice(notice.x, notice.y);
            case AllianceNotice::Kind::election:
                return electionNotice(notice.number);
            case AllianceNotice::Kind::none:
                return;
        }
    }

    void headquartersNotice(int x, int y) {
        growStrip(250);
        imageMod::create(strip_, "building", 1, "world_alliance_home2", {0, 90})->setScale(0.6);
        // Following the link to the map position also closes the mail.
        const Group link = convertMod::createSkipPos(
            {.parent = strip_, .x = x, .y = y, .fontSize = 24, .listener = [this] { closeSelf(); }});
        link->setPosition(-50, 185);
    }

    void electionNotice(int which) {
        growStrip(60);
        uiMod::strokeText({.parent = strip_,
                           .y = 5,
                           .str = which == 2 ? "副盟主权限" : "盟主权限",
                           .size = 26,
                           .color1 = 1,
                           .color2 = 11});
        // Six lines, 40 apart, run from -100 to 100 inside the box's ±130. A seventh would stand
        // at 140, outside it.
        double y = -boxHeight / 2 + 30;
        for (const char* right : electionRights) {
            line(box_, y, right);
            y += 40;
        }
    }

    void drawAwards(const SystemMailDetail& d) {
        uiMod::strokeText({.parent = strip_, .str = "奖  励", .size = 26, .color1 = 1, .color2 = 11});
        const auto row = widget::newScrollView({.parent = box_,
                                                .left = -stripWidth / 2 + 10,
                                                .top = -boxHeight / 2 + 10,
                                                .width = stripWidth - 20,
                                                .height = boxHeight - 20,
                                                .verticalScrollDisabled = true});
        addAttachmentCells(row->content(), d);
        // Created after the scroll view and so lying over the goods, near the lower right corner.
        // It exists from the start, hidden, so that a claim has just to show it.
        stamp_ = imageMod::create(box_, "other", 1, "award_got", {stripWidth / 2 - 70, boxHeight / 2 - 50});
        stamp_->isVisible = d.IsAttachmentOpend == 1;
    }

    void addButtons() {
        const auto& d = *options_.systemData;
        const bool hasAwards = !d.Attachment.empty();
        // Makes room for the claim button at 440 when one can appear; otherwise the delete button
        // stands in the middle. The condition must match the cases in updateBtn.
        const double deleteX = hasAwards || d.IsAttachmentOpend == 0 ? 200 : HALF_W;
        deleteBtn_ = myWidget::textButton(
            {.parent = this, .x = deleteX, .y = 1010, .text = "删   除", .isRed = true, .onRelease = [this] {
                 deleteMail();
             }});
        deleteGray_ =
            myWidget::textButton({.parent = this, .x = deleteX, .y = 1010, .text = "删   除", .isGray = true});
        claimBtn_ = myWidget::textButton(
            {.parent = this, .x = 440, .y = 1010, .text = "领   取", .audioIndex = 14, .onRelease = [this] {
                 claim();
             }});
        claimGray_ = myWidget::textButton({.parent = this, .x = 440, .y = 1010, .text = "领   取", .isGray = true});
        updateBtn();
    }

    // While the award waits, claiming is active and deleting grey. Afterwards deleting is active,
    // and the grey claim button remains just for a mail that has goods.
    void updateBtn() {
        const auto& d = *options_.systemData;
        const bool waiting = d.IsAttachmentOpend == 0;
        claimBtn_->isVisible = waiting;
        deleteGray_->isVisible = waiting;
        deleteBtn_->isVisible = !waiting;
        claimGray_->isVisible = !waiting && !d.Attachment.empty();
    }

    void claim() {
        mailSend::claim(options_.systemData, owned(this, [this](const Awards& awards) {
                            // Reads the state from the detail again, so the claim must have been
                            // recorded there before this callback runs.
                            updateBtn();
                            // Empty when no goods were drawn, as for a notice; the awards are then
                            // shown without a stamp.
                            if (stamp_) {
                                timer::after(this, 200ms, [stamp = stamp_] {
                                    stamp->isVisible = true;
                                    animations::apply8(stamp, {.tag = stampTag});
                                });
                            }
                            gameUiMod::showNewGettAwardEffect({.itemList = awards});
                        }));
    }

    void deleteMail() {
        // Names this one mail and skips the question. The list copies the id for its request, so
        // the panel can close at once without waiting for the answer.
        if (display::exists(options_.parent)) options_.parent->deleteItemMail({options_.systemData->Id}, false, true);
        closeSelf();
    }

    SystemMailOptions options_;
    widget::ScrollView scroll_;
    // Where the section begins in the scrolled content; growStrip needs it to place the box again.
    double sectionTop_ = 0;
    Group strip_;
    Group box_;
    Image stamp_;
    ImageButton deleteBtn_;
    ImageButton deleteGray_;
    ImageButton claimBtn_;
    ImageButton claimGray_;
    Board board_;
};

}  // namespace

// Without a detail nothing opens, so the view can read it without testing.
void createMailSystemView(const SystemMailOptions& options) {
    if (options.systemData) display::make<SystemMailView>(globalGroup(), options);
}

}  // namespace mailDialog
