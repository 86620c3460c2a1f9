/*
 * Builds a scrolling ladder of tier rows and runs the claim on each. build() lays out the listed
 * tiers and hands each row to the caller's addRow, which can call back addClaim or addStamp. A
 * press on the claim button goes to claim(), whose reply swaps the button for the stamp and opens
 * the award chest; afterChest() then moves the list on and marks the tier claimed in the shared
 * row.
 */
#include "game/activities/screens/welfareTiers.h"

#include "game/activities/model/activityMod.h"
#include "game/activities/model/welfareRules.h"
#include "platform/shapes.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"

namespace welfareParts {

void TierListObject::build(const Options& options) {
    row_ = options.row;
    business_ = options.business;
    list_ = widget::newScrollView({.parent = this,
                                   .left = 0,
                                   .top = options.top,
                                   .height = options.bottom - options.top,
                                   .horizontalScrollDisabled = true});
    const auto& tiers = row_->tiers;
    double y = tierPitch / 2;
    for (int tier = 1; tier <= std::ssize(tiers); ++tier) {
        // An unlisted tier leaves no gap, since y advances only for rows drawn. Tiers are numbered
        // from 1, hence the index less one.
        if (!welfareRules::isListed(tiers[tier - 1], row_->Value)) continue;
        const auto box = display::newGroup(list_->content(), {HALF_W, y});
        imageMod::create(box, "other", 1, "welfare_tier_bg");
        options.addRow(*this, tier, box);
        y += tierPitch;
    }
    // An invisible block that lengthens the scrollable content past the last row. After three rows
    // y stands at 3.5 pitches.
    display::newRect(list_->content(), {HALF_W, y + listSpacer / 2}, {10, listSpacer})->alpha = 0;
    if (const auto tier = options.opening(tiers)) scrollTo(*tier, 0ms);
}

void TierListObject::addClaim(int tier, const Group& box) {
    const auto point = imageMod::create(box, "other", 1, "num_red_point", {282, -70});
    const auto button = addClaimButton(box, buttonPlace, ClaimLook::active, sounds::reward.index);
    button->onRelease = [this, tier, box, button, point] { claim(tier, box, button, point); };
}

void TierListObject::addStamp(const Group& box) {
    imageMod::create(box, "other", 1, "award_got", buttonPlace)->setScale(0.8);
}

void TierListObject::claim(int tier, const Group& box, const ImageButton& button, const Image& point) {
    // The reply comes later, so the handler holds its own copies of box, button and point.
    activityMod::getAward(row_->Type, tier, owned(this, [=, this](const activityMod::AwardReply& reply) {
                              display::remove(button);
                              display::remove(point);
                              addStamp(box);
                              showClaimed(reply.Awards, business_, owned(this, [this, tier] { afterChest(tier); }));
                          }));
}

void TierListObject::afterChest(int tier) {
    // The next tier is chosen while this one's state is still unchanged; the claimed state is
    // written only afterwards.
    if (const auto next = welfareRules::tierAfterClaim(row_->tiers, tier)) scrollTo(*next, 500ms);
    row_->tiers[tier - 1].state = ClaimState::claimed;
}

void TierListObject::scrollTo(int tier, Millis time) {
    // Tier 1 gives offset 0 and tier 3 gives minus two pitches, as content moves up by negative y.
    list_->scrollToPosition({.y = -tierPitch * (tier - 1), .time = time});
}

}  // namespace welfareParts
