/*
 * Answers the welfare screens' questions about one activity row. One group splits a comment into
 * text and dates and measures the time left; another reads the tiers' claim states to choose
 * buttons and the tier to scroll to; a third joins goods with their table entry or business row.
 * No state is kept here, so each answer reflects the row as passed in. Tier numbers taken and
 * returned start at 1, while the vectors start at 0.
 */
#include "game/activities/model/welfareRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/common/dates.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "game/trials/model/trialsMod.h"

namespace welfareRules {
namespace {

// The cast matters where char is signed: bytes of Chinese text are then negative, and std::isdigit
// is undefined for those.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// Where two digits and a slash first stand.
std::optional<std::size_t> rangeStart(const std::string& text) {
    // Written as i + 2 < size, since size - 2 would wrap around for texts shorter than two
    // characters.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (isDigit(text[i]) && isDigit(text[i + 1]) && text[i + 2] == '/') return i;
    }
    return std::nullopt;
}

/// Just past the last colon with two digits after it.
std::optional<std::size_t> rangeEnd(const std::string& text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == ':' && i + 2 < text.size() && isDigit(text[i + 1]) && isDigit(text[i + 2])) return i + 3;
    }
    return std::nullopt;
}

bool isClaimable(const WelfareTier& tier) {
    return tier.state == ClaimState::claimable;
}

}  // namespace

// "冲级有礼06/01 00:00~06/07 23:59" splits into "冲级有礼" and the rest. Anything after the last time is
// dropped from both parts. When a boundary or the tilde between them is missing, the whole comment
// becomes the description.
CommentParts splitComment(const std::string& comment) {
    const auto start = rangeStart(comment);
    const auto end = rangeEnd(comment);
    if (!start || !end || *end <= *start) return {.description = comment};
    const auto tilde = comment.find('~', *start);
    if (tilde == std::string::npos || tilde >= *end) return {.description = comment};
    return {.description = comment.substr(0, *start), .dateRange = comment.substr(*start, *end - *start)};
}

std::int64_t secondsLeft(const std::string& endTime) {
    return common::dateToSec(endTime) - logicMod::getNowServerTime();
}

bool isListed(const WelfareTier& tier, std::int64_t value) {
    return value >= tier.showFrom;
}

// Target 100 with progress 30 leaves 70, and the result is negative once progress passes the
// target.
std::int64_t shortfall(std::int64_t target, std::int64_t value) {
    std::int64_t left = 0;
    if (!__builtin_sub_overflow(target, value, &left)) return left;
    // The difference can overflow upwards only when value is negative, and downwards only when it
    // is positive, so the sign of value picks the limit.
    return value < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Counts up to the first tier not reached: claimed, claimable, notReached gives 2. When every tier
// is reached the result is the full size, which callers must not use as an index.
int reachedCount(const std::vector<WelfareTier>& tiers) {
    const auto reached = std::ranges::find(tiers, ClaimState::notReached, &WelfareTier::state);
    return static_cast<int>(reached - tiers.begin());
}

// Claimed, claimed, notReached has nothing to claim and opens at tier 3. A fully claimed or an
// empty list falls to tier 1 and so returns none.
std::optional<int> openingTier(const std::vector<WelfareTier>& tiers) {
    const auto first = std::ranges::find_if(tiers, isClaimable);
    const int tier = first != tiers.end()                      ? static_cast<int>(first - tiers.begin()) + 1
                     : reachedCount(tiers) < std::ssize(tiers) ? reachedCount(tiers) + 1
                                                               : 1;
    return tier > 1 ? std::optional{tier} : std::nullopt;
}

// For claimable, claimed, notReached this returns 3, where openingTier returns none. Only the
// first claimable tier is looked at, so a claimable tier 1 hides a later claimable one.
std::optional<int> rechargeOpeningTier(const std::vector<WelfareTier>& tiers) {
    const auto first = std::ranges::find_if(tiers, isClaimable);
    if (first != tiers.end() && first != tiers.begin()) return static_cast<int>(first - tiers.begin()) + 1;
    const int next = reachedCount(tiers) + 1;
    return next <= std::ssize(tiers) && next > 1 ? std::optional{next} : std::nullopt;
}

// The states must still show the claimed tier as claimable, because it has to be the first such
// tier for any scroll to happen. With claimable, claimed, notReached and a claim of tier 1, tier 2
// is skipped and 3 is returned.
std::optional<int> tierAfterClaim(const std::vector<WelfareTier>& tiers, int claimed) {
    const auto first = std::ranges::find_if(tiers, isClaimable);
    if (first == tiers.end() || first - tiers.begin() + 1 != claimed) return std::nullopt;
    for (int later = claimed + 1; later <= std::ssize(tiers); ++later) {
        if (tiers[later - 1].state != ClaimState::claimed) return later;
    }
    return std::nullopt;
}

// A tier outside the list makes at() throw. After claimed, notReached, notReached, tier 2 is next
// and tier 3 is later.
TierButton rechargeButton(const std::vector<WelfareTier>& tiers, int tier) {
    switch (tiers.at(tier - 1).state) {
        case ClaimState::claimable:
            return TierButton::claim;
        case ClaimState::claimed:
            return TierButton::claimed;
        case ClaimState::notReached:
            break;
    }
    return tier == reachedCount(tiers) + 1 ? TierButton::next : TierButton::later;
}

std::string sectionName(std::int64_t sectionId) {
    const auto section = trialsMod::getTrialsSectionCfgById(static_cast<int>(sectionId));
    if (!section) return {};
    return fmt::format("第{}章 {}.{}", section->ChapterId, section->SectionId, section->TrainName);
}

bool glows(enums::goodsType type, int level) {
    return level >= 4 || type == enums::goodsType::PERSONALSKILL;
}

// The table's ItemLv comes first, then its Quanlity, then 1. The business rows are consulted only
// for a business item without a table entry, and a row level of 0 or less becomes 1.
int goodsLevel(const AwardTriple& goods, const std::vector<BusinessRow>& business) {
    const auto config = goodsMod::getItemCfg(goods.Type, goods.Id);
    if (!config.IsDefault) return config.ItemLv.value_or(config.Quanlity.value_or(1));
    if (goods.Type != enums::goodsType::BUSINESS_ITEM) return 1;
    const auto row = findBussiness(business, goods.Id);
    return row && row->ItemLv > 0 ? row->ItemLv : 1;
}

std::optional<BusinessRow> findBussiness(const std::vector<BusinessRow>& business, int itemId) {
    const auto row = std::ranges::find(business, itemId, &BusinessRow::ItemId);
    if (row == business.end()) return std::nullopt;
    return *row;
}

// Goods of other types, and a business item without a row, carry only type, id and count.
Award toAward(const AwardTriple& goods, const std::vector<BusinessRow>& business) {
    Award award{.Type = goods.Type, .Id = goods.Id, .Count = goods.Count};
    if (goods.Type != enums::goodsType::BUSINESS_ITEM) return award;
    if (const auto row = findBussiness(business, goods.Id)) {
        award.ItemName = row->ItemName;
        award.Comment = row->Comment;
        award.ItemLv = row->ItemLv;
        award.ImgId = row->ImgId;
    }
    return award;
}

}  // namespace welfareRules
