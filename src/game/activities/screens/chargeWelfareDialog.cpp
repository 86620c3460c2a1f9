// The daily and the cumulative recharge: the amount recharged, the tiers reached with their claims, the next tier
// with what it still takes, and the way to the recharge screen.
#include <fmt/format.h>

#include "game/activities/model/activityMod.h"
#include "game/activities/model/welfareRules.h"
#include "game/activities/screens/welfareDialogs.h"
#include "game/activities/screens/welfareTiers.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"

namespace chargeWelfareDialog {
namespace {

namespace palette = uiMod::palette;

using namespace welfareParts;
using welfareRules::TierButton;

// The vertical places hang together: the amount bar and list top follow the header's bottom, and
// the list's bottom follows the footer, so moving either edge moves what depends on it.
constexpr double barY = headerBottom + 40;
constexpr double listTop = headerBottom + 80;
constexpr double footerY = SCREEN_H - 46;
constexpr double listBottom = footerY - 34;
// Icon places are offsets within a tier's box: the first award stands at -250, the second at -150
// and the third at -50.
constexpr double iconLeft = -250;
constexpr double iconPitch = 100;
constexpr Point buttonPlace = TierListObject::buttonPlace;
constexpr Millis tipTime = 1200ms;

// The dialog for one recharge row. It keeps the row and the business items as members because the
// button handlers read them long after build has returned.
class ChargeWelfareObject : public display::GroupObject {
public:
    void build(const Row<WelfareRow>& row, const Business& business) {
        // Both members are set before anything is drawn, since addAmount, addTier and addFooter
        // read them rather than the arguments.
        row_ = row;
        business_ = business;
        addFrame(this,
                 {.title = row->Name,
                  .headerPath = fmt::format("assets/unpack/other/activity_bg_{}.jpg", static_cast<int>(row->Type)),
                  .onClose = [this] { close(); }});
        addAmount();
        // The handler reads recharge_ when it is tapped, not when it is created, so the assignment
        // from make is complete by then. The button is stopped before the way to the recharge
        // screen is taken.
        recharge_ = display::make<RechargeButtonObject>(this, "text_chongzhi2", 0.7, [this] {
            recharge_->stop();
            rechargeRoad(this);
        });
        recharge_->x = SCREEN_W - 130;
        recharge_->y = barY;
        // The list is given two hooks: addRow fills a tier's box through addTier, and opening
        // chooses where the list starts. The recharge version of the opening rule is used, so a
        // claimable tier 1 does not hold the list at the top when a later tier is next.
        display::make<TierListObject>(
            this, TierListObject::Options{
                      .row = row,
                      .top = listTop,
                      .bottom = listBottom,
                      .business = business,
                      .addRow = [this](TierListObject& list, int tier, const Group& box) { addTier(list, tier, box); },
                      .opening = welfareRules::rechargeOpeningTier});
        addFooter();
        // Only a row whose Attention still holds the unopened mark is reported as read; one with
        // an ordinary count, 0 included, is left alone.
        if (row->Attention == WelfareRow::unopened) activityMod::unReadToRead(row->Type);
    }

private:
    void addAmount() {
        imageMod::create(this, "other", 1, "welfare_amount_bg", {170, barY});
        imageMod::create(this, "other", 1, "rmb2", {60, barY});
        uiMod::numberUsingImage(
            {.parent = this, .x = 90, .y = barY, .value = row_->Value, .set = "activity_green", .step = 20});
    }

    // The tier number counts from 1, hence the index tier - 1. The button depends on the states of
    // the whole ladder, not of this step alone, so all tiers go to rechargeButton.
    void addTier(TierListObject& list, int tier, const Group& box) {
        const auto& step = row_->tiers[tier - 1];
        uiMod::mulColorText({.parent = box,
                             .x = -270,
                             .y = -56,
                             .strs = {"累计充值: ", fmt::format("￥{}", step.target)},
                             .colors = {palette::tan, palette::green},
                             .size = 24});
        for (std::size_t i = 0; i < step.awards.size(); ++i) {
            addAwardIcon({.parent = box,
                          .position = {iconLeft + iconPitch * static_cast<double>(i), 22},
                          .goods = step.awards[i],
                          .business = business_});
        }
        switch (welfareRules::rechargeButton(row_->tiers, tier)) {
            case TierButton::claim:
                list.addClaim(tier, box);
                break;
            case TierButton::claimed:
                TierListObject::addStamp(box);
                break;
            case TierButton::next:
                // The next tier's button looks active but claims nothing: a tap tells how much is
                // still to be recharged. The target is copied into the handler, because the local
                // reference step ends with this call.
                addClaimButton(box, buttonPlace, ClaimLook::active, sounds::click.index,
                               [this, target = step.target] { showShortfall(target); });
                break;
            case TierButton::later:
                // A tier beyond the next one gets a grey button without a handler.
                addClaimButton(box, buttonPlace, ClaimLook::grey, sounds::closeClick.index);
                break;
        }
    }

    // At most one tip stands at a time: the former one is removed before the new one is made, so
    // quick taps do not stack them. The amount is worked out at the tap, so target 100 with
    // progress 30 reads 70.
    void showShortfall(std::int64_t target) {
        display::remove(tip_);
        tip_ = display::newGroup(this, {HALF_W, 300});
        imageMod::create(tip_, "box", 1, "box_tips_1");
        const auto runs = uiMod::mulColorText(
            {.parent = tip_,
             .strs = {"城主只需再充", std::to_string(welfareRules::shortfall(target, row_->Value)), "元即可领取"},
             .colors = {palette::light, palette::green, palette::light},
             .size = 28,
             .anchor = Anchor::center});
        // The timer holds its own handle of the tip. Reading tip_ when it fires could remove a
        // newer tip that has since taken its place.
        timer::after(tip_, tipTime, [tip = tip_] { display::remove(tip); });
    }

    // The daily recharge explains its reset at midnight and needs no dates. Other types show the
    // range cut from the row's Comment; with no comment, or none that holds a range, only the
    // label "活动时间: " is left.
    void addFooter() {
        if (row_->Type == WelfareType::dailyRecharge) {
            uiMod::mulColorText({.parent = this,
                                 .x = HALF_W,
                                 .y = footerY,
                                 .strs = {"每日", "0点", "重置当日累计充值金额和进度"},
                                 .colors = {palette::paper, palette::green, palette::paper},
                                 .size = 24,
                                 .anchor = Anchor::center});
            return;
        }
        const auto range = welfareRules::splitComment(row_->Comment.value_or("")).dateRange;
        uiMod::mulColorText({.parent = this,
                             .x = HALF_W,
                             .y = footerY,
                             .strs = {"活动时间: ", range},
                             .colors = {palette::paper, palette::green},
                             .size = 24,
                             .anchor = Anchor::center});
    }

    void close() {
        // The recharge button is stopped while the dialog still stands, before closeDialog takes
        // it down.
        recharge_->stop();
        closeDialog(this);
    }

    Row<WelfareRow> row_;
    Business business_;
    RechargeButton recharge_;
    // The latest shortfall tip, kept so that the next tap can replace it.
    Group tip_;
};

}  // namespace

Group create(const Group& parent, const Row<WelfareRow>& welfareData, const Business& business) {
    return display::make<ChargeWelfareObject>(parent, welfareData, business);
}

}  // namespace chargeWelfareDialog
