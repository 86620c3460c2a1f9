/*
 * Slides a page of past rankings up from the bottom edge and, once the server has answered, fills
 * its list with one block per competition. build creates the scroll list and the empty tip before
 * it sends the request, because show writes to both when the reply arrives. show stacks the blocks
 * by summing the heights that addBlock returns, so each returned height must match what was drawn.
 * The close button runs the slide backwards and removes the page at its end.
 */
#include "game/activities/screens/competeHistory.h"

#include "core/globals.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/model/competeRecords.h"
#include "game/common/smallWidgets.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"

namespace historyCompeteDialog {
namespace {

constexpr Millis slideTime = 300ms;
constexpr int emptyTip = 17;
constexpr double listTop = 110;
constexpr double blockGap = 40;
constexpr double rowPitch = 48;
constexpr double blockWidth = 600;
constexpr double bandHeight = 44;
constexpr double headsY = 68;

class HistoryObject : public display::GroupObject {
public:
    void build() {
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        const auto board = gameUiMod::createBoardBg({.parent = Group(this),
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_5.jpg",
                                                     .closeListener = [this] { close(); }});
        imageMod::create(board->topBgGroup, "text", 1, "text_history", {HALF_W, 29});
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .width = SCREEN_W,
                                       .height = SCREEN_H - listTop - 20,
                                       .horizontalScrollDisabled = true});
        emptyTip_ = gameUiMod::createNullViewTips(this, emptyTip);
        // The page starts one screen height down, so the tween to 0 brings it in from below. The
        // request goes out at once and does not wait for the slide.
        y = SCREEN_H;
        tween::to(Group(this), {.time = slideTime, .y = 0});
        activityMod::getHistoryRank<HistoryReply>(
            owned(this, [this](const HistoryReply& reply) { show(reply.HistoryRankList); }));
    }

private:
    void show(const std::vector<HistoryEntry>& entries) {
        // With no entries the tip that build put up stays visible and the list stays empty. Going
        // on would also set a scroll height of -40.
        if (entries.empty()) return;
        emptyTip_->isVisible = false;
        // The first block stands at the top, and the list ends with the last: the gap stands between blocks only.
        double top = 0;
        for (const auto& entry : entries) top += addBlock(entry, top) + blockGap;
        // Two blocks of ten rows are 605 high each: the second starts at 645, top ends at 1290 and
        // the scroll height becomes 1250.
        list_->setScrollHeight(top - blockGap);
    }

    /// Returns the block's height.
    double addBlock(const HistoryEntry& entry, double top) {
        // A row adds 52 to the height although rows stand only 48 apart, so longer blocks keep
        // more room at the end. Ten rows give 605, with the last row at 112 + 9 * 48 = 544. One
        // row gives 137, and the line under it, at 136, just fits.
        const double height = 52 * double(entry.RankList.size()) + 85;
        const auto block = display::newGroup(list_->content(), {HALF_W, top});
        uiMod::createRegularNinePatchImage(
            {.parent = block, .y = height / 2, .imgPath = uiMod::popupBoxPath, .width = blockWidth, .height = height});
        display::newRect(block, {0, bandHeight / 2 + 6}, {blockWidth - 24, bandHeight}, Color::rgb(74, 32, 16, 0.9));
        uiMod::strokeText({.parent = block,
                           .x = -blockWidth / 2 + 30,
                           .y = bandHeight / 2 + 6,
                           .str = entry.Name,
                           .size = 24,
                           .color1 = 21,
                           .color2 = 12,
                           .anchor = Anchor::left});
        uiMod::plainText({.parent = block,
                          .x = blockWidth / 2 - 30,
                          .y = bandHeight / 2 + 6,
                          .str = entry.Date,
                          .size = 20,
                          .color = 1,
                          .anchor = Anchor::right});
        constexpr std::array<std::pair<const char*, double>, 3> heads{{{"排名", -200}, {"名称", 0}, {"积分", 200}}};
        for (const auto& [head, x] : heads) {
            uiMod::plainText({.parent = block, .x = x, .y = headsY, .str = head, .size = 22, .color = 11});
        }
        double rowY = headsY + 44;
        int place = 0;
        for (const auto& row : entry.RankList) {
            // The place is the row's position in RankList, so the rows must arrive best first;
            // equal points still get different numbers.
            ++place;
            display::newRect(block, {0, rowY + rowPitch / 2}, {blockWidth - 80, 1}, Color::rgb(122, 58, 28, 0.35));
            if (place <= 3) {
                imageMod::create(block, "other", 1, "rank_" + std::to_string(place), {-200, rowY})->setScale(0.6);
            } else {
                uiMod::strokeText({.parent = block, .x = -200, .y = rowY, .str = place, .size = 22, .color1 = 10});
            }
            uiMod::plainText({.parent = block, .y = rowY, .str = row.Name, .size = 22, .color = 10});
            uiMod::plainText({.parent = block,
                              .x = 250,
                              .y = rowY,
                              .str = row.Point,
                              .size = 22,
                              .color = 9,
                              .anchor = Anchor::right});
            rowY += rowPitch;
        }
        return height;
    }

    void close() {
        // removeSelf waits for the tween to end, otherwise the page would vanish before it had
        // slid out.
        tween::to(Group(this), {.time = slideTime, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    widget::ScrollView list_;
    Group emptyTip_;
};

}  // namespace

Group create() {
    return display::make<HistoryObject>(globalGroup());
}

}  // namespace historyCompeteDialog
