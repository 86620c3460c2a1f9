// The daily and the cumulative recharge: the amount recharged, the tiers reached with their claims, the next tier
// with what it still takes, and the way to the recharge screen.
#include <fmt/format.h>

#include "game/activities/model/activityMod.h"
#include "game/activities/model/welfareRules.h"
#include "game/activities/screens/welfareDialogs.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/digits.h"
#include "ui/widgets/labels.h"

namespace chargeWelfareDialog {
namespace {

using namespace welfareParts;
using welfareRules::TierButton;

constexpr double barY = headerBottom + 40;
constexpr double listTop = headerBottom + 80;
constexpr double footerY = SCREEN_H - 46;
constexpr double listBottom = footerY - 34;
constexpr double iconLeft = -240;
constexpr double iconPitch = 100;
constexpr Point buttonPlace{206, 22};
constexpr Millis tipTime = 1200ms;

class ChargeWelfareObject : public display::GroupObject {
public:
    void build(const Row<WelfareRow>& row, const Business& business) {
        row_ = row;
        business_ = business;
        addFrame(this,
                 {.title = row->Name,
                  .headerPath = fmt::format("assets/unpack/other/activity_bg_{}.jpg", static_cast<int>(row->Type)),
                  .onClose = [this] { close(); }});
        addAmount();
        recharge_ = display::make<RechargeButtonObject>(this, "text_chongzhi2", 0.7, [this] {
            recharge_->stop();
            rechargeRoad(this);
        });
        recharge_->x = SCREEN_W - 130;
        recharge_->y = barY;
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .height = listBottom - listTop,
                                       .horizontalScrollDisabled = true});
        addTiers();
        addFooter();
        if (row->Attention == WelfareRow::unopened) activityMod::unReadToRead(row->Type);
    }

private:
    void addAmount() {
        imageMod::create(this, "other", 1, "welfare_amount_bg", {170, barY});
        imageMod::create(this, "other", 1, "rmb2", {60, barY});
        uiMod::numberUsingImage(
            {.parent = this, .x = 90, .y = barY, .value = row_->Value, .set = "activity_green", .step = 20});
    }

    void addTiers() {
        const auto& tiers = row_->tiers;
        double y = tierPitch / 2;
        for (int tier = 1; tier <= std::ssize(tiers); ++tier) {
            if (!welfareRules::isListed(tiers[tier - 1], row_->Value)) continue;
            addTier(tier, display::newGroup(list_->content(), {HALF_W, y}));
            y += tierPitch;
        }
        display::newRect(list_->content(), {HALF_W, y + listSpacer / 2}, {10, listSpacer})->alpha = 0;
        if (const auto tier = welfareRules::openingTier(tiers)) scrollTo(*tier, 0ms);
    }

    void addTier(int tier, const Group& box) {
        const auto& step = row_->tiers[tier - 1];
        imageMod::create(box, "other", 1, "welfare_tier_bg");
        uiMod::mulColorText({.parent = box,
                             .x = -270,
                             .y = -56,
                             .strs = {"累计充值: ", fmt::format("￥{}", step.target)},
                             .colors = {4, 6},
                             .size = 24});
        for (std::size_t i = 0; i < step.awards.size(); ++i) {
            addAwardIcon({.parent = box,
                          .position = {iconLeft + iconPitch * static_cast<double>(i), 22},
                          .goods = step.awards[i],
                          .business = business_});
        }
        switch (welfareRules::rechargeButton(row_->tiers, tier)) {
            case TierButton::claim: {
                const auto point = imageMod::create(box, "other", 1, "num_red_point", {282, -70});
                const auto button = addClaimButton(box, buttonPlace, ClaimLook::active, sounds::reward.index);
                button->onRelease = [this, tier, box, button, point] { claim(tier, box, button, point); };
                break;
            }
            case TierButton::claimed:
                imageMod::create(box, "other", 1, "award_got", buttonPlace)->setScale(0.8);
                break;
            case TierButton::next:
                addClaimButton(box, buttonPlace, ClaimLook::active, sounds::click.index,
                               [this, target = step.target] { showShortfall(target); });
                break;
            case TierButton::later:
                addClaimButton(box, buttonPlace, ClaimLook::grey, sounds::closeClick.index);
                break;
        }
    }

    void claim(int tier, const Group& box, const ImageButton& button, const Image& point) {
        activityMod::getAward(row_->Type, tier, owned(this, [=, this](const activityMod::AwardReply& reply) {
                                  display::remove(button);
                                  display::remove(point);
                                  imageMod::create(box, "other", 1, "award_got", buttonPlace)->setScale(0.8);
                                  showClaimed(reply.Awards, business_, owned(this, [this, tier] { afterChest(tier); }));
                              }));
    }

    void afterChest(int tier) {
        if (const auto next = welfareRules::tierAfterClaim(row_->tiers, tier)) scrollTo(*next, 500ms);
        row_->tiers[tier - 1].state = ClaimState::claimed;
    }

    void scrollTo(int tier, Millis time) { list_->scrollToPosition({.y = -tierPitch * (tier - 1), .time = time}); }

    void showShortfall(std::int64_t target) {
        display::remove(tip_);
        tip_ = display::newGroup(this, {HALF_W, 300});
        imageMod::create(tip_, "box", 1, "box_tips_1");
        const auto runs =
            uiMod::mulColorText({.parent = tip_,
                                 .strs = {"城主只需再充", std::to_string(target - row_->Value), "元即可领取"},
                                 .colors = {1, 6, 1},
                                 .size = 28,
                                 .anchor = Anchor::center});
        timer::after(tip_, tipTime, [tip = tip_] { display::remove(tip); });
    }

    void addFooter() {
        if (row_->Type == WelfareType::dailyRecharge) {
            uiMod::mulColorText({.parent = this,
                                 .x = HALF_W,
                                 .y = footerY,
                                 .strs = {"每日", "0点", "重置当日累计充值金额和进度"},
                                 .colors = {14, 6, 14},
                                 .size = 24,
                                 .anchor = Anchor::center});
            return;
        }
        const auto range = welfareRules::splitComment(row_->Comment.value_or("")).dateRange;
        uiMod::mulColorText({.parent = this,
                             .x = HALF_W,
                             .y = footerY,
                             .strs = {"活动时间: ", range},
                             .colors = {14, 6},
                             .size = 24,
                             .anchor = Anchor::center});
    }

    void close() {
        recharge_->stop();
        closeDialog(this);
    }

    Row<WelfareRow> row_;
    Business business_;
    RechargeButton recharge_;
    widget::ScrollView list_;
    Group tip_;
};

}  // namespace

Group create(const Group& parent, const Row<WelfareRow>& row, const Business& business) {
    return display::make<ChargeWelfareObject>(parent, row, business);
}

}  // namespace chargeWelfareDialog
