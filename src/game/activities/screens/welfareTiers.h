#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/activities/model/welfareRules.h"
#include "game/activities/screens/welfareParts.h"
#include "platform/scrollView.h"

namespace welfareParts {

/// A ladder of tiers, one pitch apart, listed from their show-from value. It opens at the tier that wants the player,
/// and once a claim's chest closes it moves on to the next tier not claimed.
class TierListObject : public display::GroupObject {
public:
    struct Options {
        Row<WelfareRow> row;
        double top = 0;
        double bottom = SCREEN_H;
        /// Shown by the award chest of a claim.
        Business business;
        /// Fills a listed tier's row, centred at its origin.
        std::function<void(TierListObject& list, int tier, const Group& box)> addRow;
        /// The tier that the list opens at, or none.
        std::optional<int> (*opening)(const std::vector<WelfareTier>& tiers) = welfareRules::openingTier;
    };

    void build(const Options& options);

    /// The claim button with the red point on the row's corner.
    void addClaim(int tier, const Group& box);
    /// The stamp of a claimed tier.
    static void addStamp(const Group& box);

    static constexpr Point buttonPlace{206, 22};

private:
    void claim(int tier, const Group& box, const ImageButton& button, const Image& point);
    void afterChest(int tier);
    void scrollTo(int tier, Millis time);

    Row<WelfareRow> row_;
    Business business_;
    widget::ScrollView list_;
};

}  // namespace welfareParts

using TierList = Shared<welfareParts::TierListObject>;
