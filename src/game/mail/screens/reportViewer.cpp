/*
 * Builds the panel that shows a report: a board, a fixed group for what stays in place, and a
 * scroll area that takes sections one under another. `build` makes all three, so it has to run
 * before anything is inserted. A section is drawn into a group from `newContent` and handed to
 * `insertItemReport`, which places it at `runningHeight_` and moves that total on, so the order of
 * calls is the order on screen. A top picture that scrolls replaces the scroll area and therefore
 * has to come before the first section.
 */
#include "core/globals.h"
#include "game/common/convertMod.h"
#include "game/mail/model/reportKinds.h"
#include "game/mail/screens/panelBlocker.h"
#include "game/mail/screens/reportDialog.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"

namespace reportDialog {
namespace {

// The scroll area under a fixed top picture, and the taller one once the picture scrolls with the sections.
constexpr double areaTop = 435;
// Both areas end at the same foot, 435 + 555 = 990 and 135 + 855 = 990, above the button row
// centred at 1062. Change a top and its height together.
constexpr double areaHeight = 555;
constexpr double tallAreaTop = 135;
constexpr double tallAreaHeight = 855;
constexpr double spaceBelowContent = 70;
constexpr double topPictureHeight = 320;
constexpr double sectionTop = 50;
constexpr double contentDrop = 35;
constexpr double buttonRowY = 1062;
constexpr double buttonPitch = 124;

}  // namespace

void ReportViewerObject::build(const ViewerOptions& options) {
    closeListener = options.closeListener;
    mailDialog::addPanelBlocker(this);
    board_ = gameUiMod::createBoardBg(
        {.parent = this, .bgImgPath = options.bgImgPath, .closeListener = [this] { closeSelf(); }});
    std::string title = options.titleImg;
    // A title image belonging to the report's kind wins over the one passed in `titleImg`.
    if (options.reportType) {
        if (const auto& kind = getReportKind(*options.reportType); !kind.titleImage.empty()) {
            title = std::string(kind.titleImage);
        }
    }
    if (!title.empty()) imageMod::create(this, "text", 1, title, {HALF_W, 28});
    fixed_ = display::newGroup(this);
    makeScrollArea(areaTop, areaHeight);
}

// Removing the old area takes its sections with it, while `runningHeight_` is left as it was.
void ReportViewerObject::makeScrollArea(double top, double height) {
    display::remove(scroll_);
    scroll_ = widget::newScrollView({.parent = this,
                                     .left = 0,
                                     .top = top,
                                     .width = SCREEN_W,
                                     .height = height,
                                     .bottomPadding = spaceBelowContent,
                                     .horizontalScrollDisabled = true});
}

void ReportViewerObject::closeSelf() {
    // A second tap during the slide stops here, so the listener runs once.
    if (!board_->beginClosing()) return;
    tween::cancel(this);
    tween::to(this, {.time = 300ms, .y = y + SCREEN_H, .onComplete = [this] {
                         closeListener();
                         removeSelf();
                     }});
}

Group ReportViewerObject::newContent() {
    return display::newGroup(scroll_->content());
}

// Starting from a total of 0, a section of height 60 stands at y 50 and leaves the total at 110,
// so the next one stands at 160. Without a group the heading is drawn but the total does not move.
void ReportViewerObject::insertItemReport(const std::string& smallTitle, const Group& addGroup, double height) {
    const Group section = display::newGroup(scroll_->content(), {HALF_W, sectionTop + runningHeight_});
    if (!smallTitle.empty()) {
        const Image divider = imageMod::create(section, "other", 1, "line_4", {0, -24});
        divider->setSize({600, divider->height()});
        divider->alpha = 0.2;
        uiMod::strokeText({.parent = section,
                           .x = -290,
                           .str = "● " + smallTitle,
                           .size = 30,
                           .color1 = 1,
                           .color2 = 11,
                           .anchor = Anchor::left});
    }
    if (addGroup) {
        section->insert(addGroup);
        // The drop is added to the group's own y, so an offset set by its builder is kept.
        addGroup->setPosition(addGroup->x, addGroup->y + contentDrop);
        runningHeight_ += sectionTop + height;
    }
}

void ReportViewerObject::insertTopImgBg(const TopImgOptions& options) {
    const Group top = display::newGroup(fixed_, {HALF_W, areaTop - 150});
    const Image picture = display::newImage(top, "assets/unpack/other/" + options.imgName);
    if (options.width || options.height) {
        picture->setSize({options.width.value_or(picture->width()), options.height.value_or(picture->height())});
    }
    // Measured after any resizing, since the badge and the time are placed from the final width.
    const double left = -picture->width() / 2;
    if (options.isWin) {
        imageMod::create(top, "other", 1, *options.isWin == 0 ? "report_lose" : "report_win", {left + 80, 0});
    }
    if (!options.txtTime.empty()) {
        // The time's dark letters stand on a paper plate of their own, which a picture without a time goes without.
        imageMod::create(top, "other", 1, "report_time_bg", {picture->width() / 4, picture->height() / 2 - 27});
        uiMod::plainText({.parent = top,
                          .x = -left - 20,
                          .y = picture->height() / 2 - 26,
                          .str = options.txtTime,
                          .size = 26,
                          .color = 10,
                          .anchor = Anchor::right});
    }
    if (options.inScrollView) {
        makeScrollArea(tallAreaTop, tallAreaHeight);
        scroll_->content()->insert(top);
        // Half its height down, the picture's top edge meets the top of the scrolled content.
        top->setPosition(HALF_W, picture->height() / 2);
        runningHeight_ += topPictureHeight;
    }
}

void ReportViewerObject::addButtons(const std::vector<ImageButton>& buttons) {
    // Centres the row: three buttons stand at `HALF_W` - 124, `HALF_W` and `HALF_W` + 124.
    // `std::ssize` is signed, so an empty list does not wrap round.
    const double firstX = HALF_W - buttonPitch * (std::ssize(buttons) - 1) / 2.0;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        insert(buttons[index]);
        buttons[index]->setPosition(firstX + buttonPitch * static_cast<double>(index), buttonRowY);
    }
}

Group ReportViewerObject::coordinateLink(const Group& parent, Point topLeft, int x, int y, double fontSize) {
    const Group link = convertMod::createSkipPos(
        {.parent = parent, .x = x, .y = y, .fontSize = fontSize, .listener = [this] { closeSelf(); }});
    link->setPosition(topLeft);
    return link;
}

ReportViewer createReportDialog(const ViewerOptions& options) {
    return display::make<ReportViewerObject>(globalGroup(), options);
}

Group createReportDialog(std::string_view titleImg) {
    return createReportDialog(ViewerOptions{.titleImg = std::string(titleImg)});
}

}  // namespace reportDialog
