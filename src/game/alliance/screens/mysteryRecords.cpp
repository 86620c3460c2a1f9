/*
 * Shows the alliance's battle records in a panel whose list grows by a page with a tap on its last
 * row. A short timer after building asks for page 1. A reply that arrives stores its page number
 * and appends its rows, which moves the running offset on and puts the button below them again.
 * Rows already drawn are kept, so pages have to arrive in order.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/alliance/model/mysteryRealm.h"
#include "game/alliance/screens/mysteryViews.h"
#include "game/alliance/screens/slidePanel.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"

namespace mysteryViews {
namespace {

// Ten rows of a reply are drawn. An eleventh is not shown and only tells that a further page
// exists.
constexpr std::size_t pageRows = 10;
constexpr double rowPitch = 110;
constexpr double listTop = 100;

class RecordsView : public allianceSlidePanel::PanelObject {
public:
    void build() {
        PanelObject::build({.bgImgPath = "assets/unpack/bg/scene_bg_5.jpg", .titleImg = "text_battle_info"});
        list_ = myWidget::customScrollView({.parent = this,
                                            .left = 0,
                                            .top = listTop,
                                            .height = SCREEN_H - listTop - 30,
                                            .horizontalScrollDisabled = true});
        // The button is itself a row of the list, so it scrolls with the records. It stays hidden
        // until a reply shows that more follow.
        more_ = list_->newRow({HALF_W, 0});
        display::newImage(more_, "assets/unpack/box/box_narrow_list.png");
        imageMod::create(more_, "other", 1, "report_show_more");
        more_->isVisible = false;
        gameUiMod2::btnClick({.target = more_, .finishListener = [this] { askNext(); }, .musicType = 1});
        timer::after(this, 250ms, [this] { ask(); });
    }

private:
    /// The page number moves on only with a page that arrives, so that a refused one is asked again.
    void askNext() { ask(page_ + 1); }

    void ask(int page = 1) {
        mysteryRealm::askRecords(page,
                                 owned(this,
                                       [this, page](const std::vector<mysteryRealm::RecordRow>& rows) {
                                           page_ = page;
                                           append(rows);
                                       }),
                                 {});
    }

    void append(const std::vector<mysteryRealm::RecordRow>& rows) {
        const std::size_t shown = std::min(rows.size(), pageRows);
        for (std::size_t i = 0; i < shown; ++i) addRow(rows[i]);
        // With 11 rows in the reply the button shows; with 10 or fewer, or none, it hides. This is
        // settled before the list is fitted, because the fit goes by what is visible.
        more_->isVisible = rows.size() > pageRows;
        // One step below the last row, and the list ends at the foot of what shows.
        more_->y = nextY_ + rowPitch / 2;
        list_->fitHeightToShown();
    }

    void addRow(const mysteryRealm::RecordRow& record) {
        const auto row = list_->newRow({HALF_W, nextY_ + rowPitch / 2});
        nextY_ += rowPitch;
        imageMod::create(row, "box", 1, "box_list")->setScale(1, 0.65);
        uiMod::mulColorText(
            {.parent = row,
             .x = -270,
             .y = -16,
             .strs = {record.name, record.attack, fmt::format("{}Lv{}", record.enemyName, record.enemyLevel)},
             .colors = {7, 11, 11},
             .size = 22});
        uiMod::plainText(
            {.parent = row, .x = -270, .y = 20, .str = record.time, .size = 18, .color = 15, .anchor = Anchor::left});
    }

    int page_ = 1;
    // Top edge of the next free row, carried over from page to page. Rows are placed half a pitch
    // below it, at 55, 165 and so on; after ten rows it is 1100 and the button sits at 1155.
    double nextY_ = 0;
    EffectScrollView list_;
    Group more_;
};

}  // namespace

Group openRecords() {
    return display::make<RecordsView>(globalGroup());
}

}  // namespace mysteryViews
