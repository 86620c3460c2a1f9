/*
 * Offers the flags an alliance can change to, six on a page, with a moving preview and a price.
 * offeredFlags() makes the list, showPage() rebuilds the cells of one page, and select() updates
 * price, preview and ticks without a rebuild. A single touch area over the pager tells taps from
 * drags by the distance covered. The change goes from a cost dialog to a request, whose reply
 * updates the gold and closes the hall. selected_ survives page turns, so the tick comes back with
 * its page.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/runtime/runtime.h"
#include "core/tables/controlSetting.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/screens/hallView.h"
#include "game/common/costDialog.h"
#include "game/common/flagMod.h"
#include "game/common/shineEffects.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace allianceHallView {

// Leaves out the current flag and lets the next one beyond the limit move up. With the table 1 2 3
// 4 5 and a limit of 3, current flag 2 gives 1 3 4. Current flag 5 lies beyond the limit, so
// nothing is erased and the result is 1 2 3. The table is taken by value, so the caller's own
// stays as it was.
std::vector<int> offeredFlags(int currentFlag, std::vector<int> table, int maxFlagId) {
    // The limit comes with the downloaded settings: below zero it offers nothing.
    const std::ptrdiff_t limit = std::max(maxFlagId, 0);
    const auto shown = table.begin() + std::min(std::ssize(table), limit);
    if (const auto found = std::find(table.begin(), shown, currentFlag); found != shown) table.erase(found);
    // Guarded so that it only shrinks: growing would append flags with the id 0.
    if (std::ssize(table) > limit) table.resize(static_cast<std::size_t>(limit));
    return table;
}

namespace {

using namespace runtime::data;

constexpr int perPage = 6;
constexpr int perRow = 3;
constexpr double previewY = 330;
constexpr double pagerY = 640;
constexpr double cellPitchX = 180;
constexpr double cellPitchY = 200;
// A touch that covers at least tapDistance but less than turnDistance neither picks a flag nor
// turns the page.
constexpr double turnDistance = 150;
constexpr double tapDistance = 12;
constexpr Millis cellSlide = 200ms;
constexpr int shortColor = 8;
constexpr int priceColor = 16;

class FlagTab : public tabPanel::TabContent {
public:
    void build() {
        current_ = current() ? current()->currentFlag() : 1;
        // Without a hall view the limit is 0 and the pager stays empty.
        flags_ = offeredFlags(current_, allianceMod::getFlagIdTable(), current() ? current()->flagLimit() : 0);
        selected_ = current_;
        display::newImageRect(this, "assets/unpack/bg/alliance_basic_setting_bg.jpg", {SCREEN_W, 300},
                              {HALF_W, previewY});
        pager_ = display::newGroup(this);
        const auto touchArea = display::newTouchArea(this, {HALF_W, pagerY}, {SCREEN_W, 2 * cellPitchY + 20});
        touchArea->onTouch([this](const TouchEvent& event) { return drag(event); });
        imageMod::create(this, "other", 1, "arrow", {28, pagerY});
        imageMod::create(this, "other", 1, "arrow", {SCREEN_W - 28, pagerY})->xScale = -1;
        imageMod::create(this, "other", 1, "small_res_6", {HALF_W - 60, 870});
        price_ = uiMod::plainText(
            {.parent = this, .x = HALF_W - 35, .y = 870, .str = "", .size = 26, .anchor = Anchor::left});
        display::newImageRect(this, "assets/unpack/bg/alliance_main_bottom_bg.jpg", {SCREEN_W, 150}, {HALF_W, 1060});
        gameUiMod::createDialogLight(this, 970);
        myWidget::createButton({.parent = this,
                                .x = HALF_W,
                                .y = 1060,
                                .defaultFile = "btn_change",
                                .overFile = "btn_change_over",
                                .onRelease = [this] { askToChange(); }});
        // select() needs price_, and showPage() reads selected_ for the ticks, hence this place
        // and order. The current flag was taken out of the list, so normally no tick shows until a
        // cell is tapped.
        select(current_);
        showPage(1, 0);
    }

    void preShowTab() override {
        if (current()) current()->hideInputField(false);
    }

private:
    // Rounds up: 6 flags make 1 page, 7 make (7 + 5) / 6 = 2. No flags make 0 pages, and drag()
    // then never turns.
    int pageCount() const { return (static_cast<int>(flags_.size()) + perPage - 1) / perPage; }

    void select(int flagId) {
        selected_ = flagId;
        price_->setText(std::to_string(allianceMod::getFlagPrice(flagId)));
        uiMod::setNewFontColorId(price_, logicMod::canPay(allianceMod::flagPrice(flagId)) ? priceColor : shortColor);
        // The old preview is stopped and removed first, or the flags would pile up at the same
        // spot. On the first call there is none yet.
        if (preview_) {
            preview_->clean();
            preview_->removeSelf();
        }
        preview_ = flagMod::create({.parent = this, .x = HALF_W, .y = previewY, .id = flagId, .ifMove = true});
        if (current()) current()->registerPreviewFlag(preview_);
        for (const auto& [id, tick] : ticks_) tick->isVisible = id == flagId;
    }

    /// `from` is where the cells slide in from: -1 the left, 1 the right, 0 nowhere.
    void showPage(int page, int from) {
        page_ = page;
        // ticks_ and cells_ describe what pager_ holds, so all three are emptied together. A
        // leftover entry would let tapAt() pick a flag that is no longer shown.
        pager_->removeChildren();
        ticks_.clear();
        cells_.clear();
        const int first = (page - 1) * perPage;
        for (int i = first; i < std::min<int>(first + perPage, static_cast<int>(flags_.size())); ++i) {
            const int slot = i - first;
            // Slot 4 is the middle of the second row: 4 % 3 - 1 = 0 gives HALF_W, and 4 / 3 = 1
            // gives 640 - 100 + 200 = 740.
            const Point place{HALF_W + (slot % perRow - 1) * cellPitchX,
                              pagerY - cellPitchY / 2 + static_cast<double>(slot / perRow) * cellPitchY};
            const int flagId = flags_[static_cast<std::size_t>(i)];
            const auto cell = display::newGroup(pager_, place);
            flagMod::create({.parent = cell, .id = flagId, .sizeId = 1});
            const auto tick = imageMod::create(cell, "other", 1, "tick_2", {40, 50});
            tick->isVisible = flagId == selected_;
            ticks_.emplace_back(flagId, tick);
            // Keeps the final place, so a tap during the slide is judged by where the cell will
            // come to rest.
            cells_.emplace_back(flagId, place);
            if (from != 0) tween::from(cell, {.time = cellSlide, .x = place.x + from * SCREEN_W});
        }
    }

    bool drag(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) dragStart_ = event.x;
        if (event.phase != TouchPhase::ended && event.phase != TouchPhase::cancelled) return true;
        const double distance = event.x - dragStart_;
        if (std::abs(distance) < tapDistance) tapAt(event.point());
        // Dragging right goes back and dragging left goes on: -200 on page 1 of 2 calls
        // showPage(2, 1). The two conditions need opposite signs, so one touch turns at most one
        // page.
        if (distance >= turnDistance && page_ > 1) showPage(page_ - 1, -1);
        if (distance <= -turnDistance && page_ < pageCount()) showPage(page_ + 1, 1);
        return true;
    }

    /// The pager takes every touch, so that a drag may begin on a cell; a touch that hardly moves picks one.
    void tapAt(Point point) {
        for (const auto& [flagId, place] : cells_) {
            // Half the pitch each way, 90 across and 100 down, so neighbouring cells never claim
            // the same point.
            if (std::abs(point.x - place.x) < cellPitchX / 2 && std::abs(point.y - place.y) < cellPitchY / 2) {
                musicMod::play(sounds::tabClick);
                return select(flagId);
            }
        }
    }

    void askToChange() {
        // Copied, so that price, dialog and request concern the same flag even if selected_
        // changes meanwhile. The listeners capture no tab and ask for current() again when they
        // run.
        const int flagId = selected_;
        gameUiMod::showCostGameGoldDialog({.costNum = allianceMod::getFlagPrice(flagId),
                                           .title = "更改旗帜",
                                           .desc = "是否确认更改成该旗帜？",
                                           .okListener =
                                               [flagId] {
                                                   allianceAction::request_11031(
                                                       flagId, [](const AlliancePaidReply& reply) {
                                                           // The reply brings the new balance itself, so it
                                                           // replaces the old one; without it the gold stays
                                                           // unchanged.
                                                           if (reply.GameGold) Role.GameGold = *reply.GameGold;
                                                           if (current()) current()->closeHall();
                                                           gameUiMod::showMsgPopup("更改成功");
                                                       });
                                               },
                                           .closeListener =
                                               [] {
                                                   if (current()) current()->closeForRecharge();
                                               }});
    }

    int current_ = 1;
    int selected_ = 1;
    int page_ = 1;
    double dragStart_ = 0;
    std::vector<int> flags_;
    Group pager_;
    Text price_;
    Shared<flagMod::FlagObject> preview_;
    std::vector<std::pair<int, Image>> ticks_;
    std::vector<std::pair<int, Point>> cells_;
};

}  // namespace

Group createFlagTab(const Group& parent) {
    return display::make<FlagTab>(parent);
}

}  // namespace allianceHallView
