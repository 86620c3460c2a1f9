#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/activities/model/activityRecords.h"

/// What the welfare screens work out from an activity's row: its dates, which tiers show, where the list opens and
/// what a claim leads to. Tiers count from 1.
namespace welfareRules {

/// A description that ends with its dates, such as "冲级有礼06/01 00:00~06/07 23:59".
struct CommentParts {
    std::string description;  ///< Empty when the comment begins with the dates.
    std::string dateRange;    ///< Empty when none was found.
};

/// The dates run from the first two digits before a slash to the last colon with two digits after it, with a
/// tilde somewhere between.
CommentParts splitComment(const std::string& comment);

/// Seconds from now on the server clock to the date text; 0 or less once past. A text that is no date stands for the
/// clock's zero, long past.
std::int64_t secondsLeft(const std::string& endTime);

/// Whether the tier shows while the player's progress is `value`.
bool isListed(const WelfareTier& tier, std::int64_t value);

/// What is still to be recharged for a tier: its amount less the progress, held within the type's range.
std::int64_t shortfall(std::int64_t target, std::int64_t value);

/// The tiers reached, which run unbroken from tier 1.
int reachedCount(const std::vector<WelfareTier>& tiers);

/// The tier brought to the top when a target list opens, or none: the first claimable tier, else the next to reach;
/// tier 1 needs no scroll.
std::optional<int> openingTier(const std::vector<WelfareTier>& tiers);
/// The same for a recharge ladder, where a claimable tier 1 gives way to the next tier to reach.
std::optional<int> rechargeOpeningTier(const std::vector<WelfareTier>& tiers);

/// The tier brought to the top once the chest of tier `claimed` closes, before that tier counts as claimed.
std::optional<int> tierAfterClaim(const std::vector<WelfareTier>& tiers, int claimed);

/// How a recharge tier's button looks and acts.
enum class TierButton { claim, claimed, next, later };
TierButton rechargeButton(const std::vector<WelfareTier>& tiers, int tier);

/// Shows a trials section as "第1章 2.名字"; empty for an unknown section.
std::string sectionName(std::int64_t sectionId);

/// The award glow: goods of level 4 and up, and the techniques.
bool glows(enums::goodsType type, int level);
/// The level of goods from their table, 1 for goods that it lacks; a business item's from its row.
int goodsLevel(const AwardTriple& goods, const std::vector<BusinessRow>& business);

/// The first row of the item, nothing when the list lacks it.
std::optional<BusinessRow> findBussiness(const std::vector<BusinessRow>& business, int itemId);

/// The goods as a record to draw and name: a business item with the fields of its row.
Award toAward(const AwardTriple& goods, const std::vector<BusinessRow>& business = {});

}  // namespace welfareRules
