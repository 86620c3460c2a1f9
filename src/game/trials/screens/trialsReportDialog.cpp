// The trials' battle reports.
#include "game/trials/screens/trialsReportDialog.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/battleDoors.h"
#include "game/common/goodsIcon.h"
#include "game/common/smallWidgets.h"
#include "game/shop/model/goodsMod.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/model/trialsRequests.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace trialsReportDialog {
namespace {

// Rows are drawn around their own centre, so rowLeft is negative: -300 + 24 = -276.
constexpr int emptyTip = 25;
constexpr double listTop = 150;
constexpr double listHeight = 830;
constexpr double rowWidth = 600;
constexpr double wonHeight = 300;
constexpr double lostHeight = 144;
constexpr double rowLeft = -rowWidth / 2 + 24;
constexpr int textColor = 10;

class ReportViewObject : public display::GroupObject {
public:
    // The view starts below the screen and slides up while its list is fetched or drawn.
    void build() {
        swallowInput();
        gameUiMod::createBoardBg({.parent = this, .closeListener = [this] { close(); }});
        imageMod::create(this, "text", 1, "text_trials_battle_report", {HALF_W, 28});
        uiMod::createMaskLayer({.parent = this, .y = HALF_H + 40, .height = SCREEN_H - 200, .alpha = 0.01});
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = listHeight,
                                       .bottomPadding = 20,
                                       .horizontalScrollDisabled = true});
        placeholder_ = gameUiMod::createNullViewTips(this, emptyTip);
        // Hidden until buildRows knows the number of rows; otherwise the empty notice would show
        // while the reply is still awaited.
        placeholder_->isVisible = false;
        display::newRect(this, {HALF_W, listTop + listHeight + 10}, {580, 2}, Color::rgb(170, 130, 80));
        myWidget::textButton(
            {.parent = this, .x = HALF_W, .y = SCREEN_H - 80, .text = "清   空", .onRelease = [this] { clear(); }});
        y = SCREEN_H;
        tween::to(this, {.time = 300ms, .y = 0});
        // A list already held is drawn at once. Otherwise the request waits 300ms, as long as the
        // slide takes, so the rows are not built in the middle of the movement.
        if (const auto& cached = trialsMod::getTrialsReportList()) return buildRows(*cached);
        timer::after(this, 300ms, [this] {
            trialsMod::askReportList(
                owned(this, [this](const trialsMod::ReportsReply& reply) { buildRows(reply.ReportList); }));
        });
    }

private:
    // Rebuilds the whole list, whether from the held reports, a reply or the empty list after
    // clearing. The old rows must go first, or the new ones would be drawn over them.
    void buildRows(const std::vector<TrialsReport>& reports) {
        list_->content()->removeChildren();
        rows_ = 0;
        double top = 0;
        for (const auto& report : reports) {
            // A report whose battle is still being fought takes no room and isn't counted, so a
            // list of nothing else shows the empty notice.
            if (trialsMod::checkReportInFight(report)) continue;
            // Rows differ in height, so each starts where the last one ended: heights of 300, 144
            // and 300 give tops of 0, 300 and 444.
            top += addRow(report, top);
            ++rows_;
        }
        placeholder_->isVisible = rows_ == 0;
    }

    /// Returns the row's height.
    double addRow(const TrialsReport& report, double top) {
        const bool isLost = report.Winner == "A";
        const double height = isLost ? lostHeight : wonHeight;
        // The group is placed by its middle, so everything in the row is measured from there, and
        // -height / 2 is its upper edge.
        auto row = display::newGroup(list_->content(), {HALF_W, top + height / 2});
        imageMod::create(row, "box", 1, "box_list")->setSize({rowWidth, height});
        // Runs down the row as lines are added. In a row of 300 with stars, the title is at -120,
        // the rating at -70, the losses at -35 and the awards at 5.
        double y = -height / 2 + 30;
        uiMod::plainText({.parent = row,
                          .x = rowLeft,
                          .y = y,
                          .str = "攻打 " + report.LevelName,
                          .size = 22,
                          .color = textColor,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = row,
                          .x = rowWidth / 2 - 24,
                          .y = y,
                          .str = common::simplifyShowTime(report.BattleTime, serverClock::now()),
                          .size = 18,
                          .color = textColor,
                          .anchor = Anchor::right});
        display::newRect(row, {0, y + 22}, {rowWidth - 40, 2}, Color::rgb(170, 130, 80));
        y += 50;
        // The rating line appears only with at least one star. Three stars are drawn in any case;
        // with Star = 2 the first two are lit and the third is a blank one. Without the line, y
        // moves on by 15 instead of 35, which closes the gap.
        if (report.Star > 0) {
            uiMod::plainText({.parent = row,
                              .x = rowLeft,
                              .y = y,
                              .str = "战斗评分 :",
                              .size = 20,
                              .color = textColor,
                              .anchor = Anchor::left});
            for (int star = 0; star < 3; ++star) {
                imageMod::create(row, "other", 1, star < report.Star ? "trials_star" : "trials_star_bg",
                                 {rowLeft + 130 + 34.0 * star, y});
            }
            y += 35;
        } else {
            y += 15;
        }
        uiMod::plainText({.parent = row,
                          .x = rowLeft,
                          .y = y,
                          .str = fmt::format("我方战损 :-{}      敌方战损 :-{}", report.ADeadNum, report.DDeadNum),
                          .size = 20,
                          .color = textColor,
                          .anchor = Anchor::left});
        if (!report.Award.empty()) addAwards(row, report.Award, y + 40);
        // A short row has no room above its button: the badge stands beside it.
        const Point badge = isLost ? Point{rowWidth / 2 - 230, 8} : Point{rowWidth / 2 - 70, -height / 2 + 80};
        imageMod::create(row, "other", 1, isLost ? "report_lose" : "report_win", badge);
        // The id is copied into the handler, because the report is a reference into a list that
        // may be gone by the time of the tap.
        myWidget::textButton({.parent = row,
                              .x = rowWidth / 2 - 90,
                              .y = height / 2 - 44,
                              .text = "播 放",
                              .scaleNum = 1.6,
                              .onRelease = [id = report.BattleHistoryId] {
                                  // Raised before the battle opens and lowered again in close.
                                  trialsMod::setPlayBattleFlag(true);
                                  gameUiMod::showBattleDialog(id, enums::battleType::TRIALS_ATK);
                              }});
        return height;
    }

    static void addAwards(const Group& row, const Awards& awards, double y) {
        uiMod::plainText({.parent = row,
                          .x = rowLeft,
                          .y = y,
                          .str = "战斗奖励 :",
                          .size = 20,
                          .color = textColor,
                          .anchor = Anchor::left});
        for (std::size_t index = 0; index < awards.size(); ++index) {
            const auto& award = awards[index];
            // The icons start 150 to the right of their caption, at -126, and go on in steps of
            // 90: -126, -36, 54.
            const double x = rowLeft + 150 + 90.0 * static_cast<double>(index);
            goodsMod::addAwardCell({.parent = row,
                                    .x = x,
                                    .y = y + 36,
                                    .goods = award,
                                    .size = 72,
                                    .nameAt = {0, 48},
                                    .nameSize = 14,
                                    .nameColor = textColor});
        }
    }

    void clear() {
        // rows_ counts the rows on display, so reports of battles still being fought don't make
        // the list clearable by themselves.
        if (rows_ == 0) return gameUiMod::showMsgPopup("当前没有报告。");
        gameUiMod::showConfirmDialog({.content = "确认清空战报?", .okListener = owned(this, [this] {
                                                                      // The rows go in the request's callback, not at the
                                                                      // confirmation, so they stay on screen until then.
                                                                      // Passing an empty list also brings up the empty
                                                                      // notice.
                                                                      trialsMod::askCleanReportList(
                                                                          owned(this, [this] { buildRows({}); }));
                                                                  })});
    }

    // The flag is reset at once, but the view removes itself only when the slide has ended;
    // removing it earlier would cut the movement short.
    void close() {
        trialsMod::setPlayBattleFlag(false);
        tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

    widget::ScrollView list_;
    Group placeholder_;
    // Number of rows drawn by the last buildRows, which can be smaller than the number of reports.
    int rows_ = 0;
};

}  // namespace

// The view hangs in the global group and takes itself out in close, so a caller need not remove
// it.
Group create() {
    return display::make<ReportViewObject>(globalGroup());
}

}  // namespace trialsReportDialog
