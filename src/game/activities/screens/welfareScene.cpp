// The welfare activities that the server runs, a row each, from the HUD's chest. A row slides in its activity's
// dialog over the list.
#include <fmt/format.h>

#include <map>

#include "core/common/text.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/model/events.h"
#include "game/activities/model/welfareRules.h"
#include "game/activities/sceneNames.h"
#include "game/activities/screens/welfareDialogs.h"
#include "game/common/refreshRedPointMod.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/contest/sceneNames.h"
#include "game/rules/numberText.h"
#include "game/rules/rounding.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/sceneEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/tabPanel.h"

namespace welfareDialog {
namespace {

namespace palette = uiMod::palette;

using Factory = Group (*)(const Group&, const Row<WelfareRow>&, const welfareParts::Business&);

// Decides which activities the list can show: fill skips a row whose type is missing here. A new
// type needs an entry, and several types may share one dialog.
const std::map<WelfareType, Factory> dialogs{
    {WelfareType::firstRecharge, firstChargeDialog::create},
    {WelfareType::limitedShop, timeLimitShopDialog::create},
    {WelfareType::dailyRecharge, chargeWelfareDialog::create},
    {WelfareType::totalRecharge, chargeWelfareDialog::create},
    {WelfareType::roleLevel, targetWelfareDialog::create},
    {WelfareType::trials, targetWelfareDialog::create},
    {WelfareType::fightPower, targetWelfareDialog::create},
    {WelfareType::mainHall, targetWelfareDialog::create},
    {WelfareType::exchange, collectExchangeDialog::create},
};

constexpr double listTop = 120;
constexpr double listBottom = SCREEN_H - 40;
constexpr double rowPitch = 150;
// Makes 12 Chinese characters to a line.
constexpr double lineWidth = 24;  // display units: a Chinese character is 2
constexpr double textX = -130;

// True for a positive count and for the mark of an activity not yet opened. A count of 0 gives no
// red point.
bool wantsAttention(const WelfareRow& row) {
    return row.Attention > 0 || row.Attention == WelfareRow::unopened;
}

/// One activity of the list: its icon, name, description or countdown, and the red point while it wants attention.
class RowItem : public display::GroupObject {
public:
    // `timers` belongs to the list and gathers the countdowns of all rows, so that the list can
    // cancel them together when the scene hides.
    void build(const Row<WelfareRow>& row, std::vector<timer::Handle>& timers) {
        row_ = row;
        imageMod::create(this, "other", 1, "welfare_row_bg");
        imageMod::create(this, "box", 3, "building_bg", {-228, 0})->setScale(0.6);
        // The picture's name ends in the type's number, so each type in `dialogs` needs its own
        // activity_icon picture.
        imageMod::create(this, "other", 1, fmt::format("activity_icon_{}", static_cast<int>(row->Type)), {-228, 0});
        point_ = imageMod::create(this, "other", 1, "num_red_point", {-178, -44});
        imageMod::create(this, "other", 1, "welfare_row_arrow", {262, 0});
        uiMod::strokeText({.parent = this,
                           .x = textX,
                           .y = -40,
                           .str = row->Name,
                           .size = 28,
                           .color1 = palette::title,
                           .color2 = palette::outline,
                           .anchor = Anchor::left});
        // A row has either its comment or a countdown. A comment that is present but empty still
        // counts as one, and no countdown is shown then.
        if (row->Comment) {
            addComment(*row->Comment);
        } else {
            addCountdown(timers);
        }
        update();
    }

    // Looks at the shared row anew at each call, so a change that a dialog made in place shows at
    // the next update.
    void update() { point_->isVisible = wantsAttention(*row_); }
    const Row<WelfareRow>& row() const { return row_; }

private:
    void addLine(double y, const std::string& text, int color) {
        uiMod::plainText(
            {.parent = this, .x = textX, .y = y, .str = text, .size = 18, .color = color, .anchor = Anchor::left});
    }

    void addComment(const std::string& comment) {
        const auto parts = welfareRules::splitComment(comment);
        // Lines go down from -6 by 22, and the date range follows the last of them: after two
        // lines, at -6 and 16, it stands at 38.
        double y = -6;
        for (const auto& line : common::cut(parts.description, lineWidth)) {
            addLine(y, line, 1);
            y += 22;
        }
        if (!parts.dateRange.empty()) addLine(y, parts.dateRange, 6);
    }

    void addCountdown(std::vector<timer::Handle>& timers) {
        auto left = welfareRules::secondsLeft(row_->EndTime);
        const auto line = uiMod::plainText({.parent = this,
                                            .x = textX,
                                            .y = 4,
                                            .str = "剩余时间 : " + logicMod::transSecond(left),
                                            .size = 20,
                                            .color = palette::green,
                                            .anchor = Anchor::left});
        // The callback keeps its own `left` and takes 1 off at each tick; the end time is read
        // just once, when the row is built.
        timers.push_back(timer::repeatWhile(this, 1000ms, [line, left]() mutable {
            // From 2, the first tick writes 1 and goes on, and the second reaches 0, writes the
            // closing text and stops the timer. A row that starts at 0 or less changes to that
            // text at its first tick.
            if (--left > 0) {
                line->setText("剩余时间 : " + logicMod::transSecond(left));
                return true;
            }
            line->setText("已结束");
            return false;
        }));
    }

    Row<WelfareRow> row_;
    Image point_;
};

}  // namespace

/// The list of activities.
class WelfareListObject : public display::GroupObject {
public:
    void build() {
        tip_ = gameUiMod::createNullViewTips(this, 26);
        tip_->isVisible = false;
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = listBottom - listTop,
                                       .horizontalScrollDisabled = true});
        // Made after the list, so it lies above it and takes its touches while visible. Dialogs
        // are added later still and come above both.
        dim_ = display::newRect(this, SCREEN_CENTER, SCREEN_SIZE, Color::black());
        dim_->swallowInput();
        rest();
        // Refreshes the red points alone. Rows are neither added nor sorted again.
        eventManager::addEventListener(events::activityUpdateRedBall, this, [this] {
            for (const auto& item : items_) item->update();
        });
        // The rows are built when the reply arrives. Until then the list is empty and the tip
        // hidden.
        activityMod::getAllActivityData(owned(this, [this](const WelfareReply&) { fill(); }));
    }

    // Clearing the handles as well means that a second call finds nothing left to cancel.
    void cancelTimer() {
        for (const auto handle : timers_) timer::cancel(handle);
        timers_.clear();
    }

private:
    void fill() {
        const auto& rows = activityMod::getWelfareData();
        if (rows.empty()) {
            tip_->isVisible = true;
            return;
        }
        // Kept as a member because open hands it to a dialog later, whenever a row is tapped.
        business_ = activityMod::getBussiness();
        // The server's counts may be as large as they go: they are added up wide.
        std::int64_t attention = 0;
        double y = rowPitch / 2;
        for (const auto& row : activityMod::getSortWelfare(rows)) {
            // A type without a dialog takes up no space, and its attention is left out of the
            // total too.
            if (!dialogs.contains(row->Type)) continue;
            const auto item = display::make<RowItem>(list_->content(), row, timers_);
            item->x = HALF_W;
            item->y = y;
            y += rowPitch;
            gameUiMod2::btnClick({.target = item, .finishListener = [this, row] { open(row); }, .musicType = 7});
            items_.push_back(item);
            attention += attentionCount(*row);
        }
        // The total is narrowed to an int only here, after all rows have been added up.
        activityMod::setActivityAttentionNum(logicMod::toInt(attention));
    }

    // The counterpart of closeDialog: the dialog is built, put one screen height down and slid up
    // to 0, while the dimmed layer keeps further taps off the list.
    void open(const Row<WelfareRow>& row) {
        dim_->isVisible = true;
        dim_->alpha = 0.6;
        // The lookup cannot fail, as fill made rows just for types found in `dialogs`.
        const auto dialog = dialogs.at(row->Type)(this, row, business_);
        dialog->y = SCREEN_H;
        // The dim goes once the dialog has arrived and covers the screen. When the dialog is
        // closed later, the list behind it is already clear.
        tween::to(dialog, {.time = welfareParts::slideTime, .y = 0, .onComplete = owned(this, [this] { rest(); })});
    }

    void rest() {
        dim_->isVisible = false;
        dim_->alpha = 0;
    }

    Group tip_;
    widget::ScrollView list_;
    Shape dim_;
    std::vector<Shared<RowItem>> items_;
    std::vector<timer::Handle> timers_;
    welfareParts::Business business_;
};

}  // namespace welfareDialog

namespace {

class ActivityScene : public scenes::Scene {
    void create() override {
        tabPanel::createTabPanel({.parent = this,
                                  .titleImg = "text_tile_activity",
                                  .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
                                  .isNotTopBg = true,
                                  .closeListener = [] { scenes::hideOverlay(scenes::Effect::slideDown, 300ms); }});
        list_ = display::make<welfareDialog::WelfareListObject>(this);
        gameUiMod::createDialogLight(this, SCREEN_H - 40);
        sparkles_ = timer::every(this, 1000ms, [this] { animations::createItemLight(this); });
    }

    // Stops what would otherwise go on ticking while the scene is hidden: the sparkles, the
    // contest timers and the rows' countdowns. The list may be gone already, hence the test.
    void willHide() override {
        timer::cancel(sparkles_);
        sparkles_ = {};
        contestScenes::cancelCompeteTimers();
        if (list_) list_->cancelTimer();
        refreshRedPointMod::reflashActivityRedBall();
    }

    void release() override {
        Scene::release();
        // Drops the scene's hold on the list, and leaves the null that willHide tests for.
        list_ = nullptr;
    }

    Shared<welfareDialog::WelfareListObject> list_;
    timer::Handle sparkles_;
};

// Constructed at program start. It ties the scene class to its name, by which other screens can
// open it.
const scenes::Entry<ActivityScene> entry{activityScenes::welfare};

}  // namespace
