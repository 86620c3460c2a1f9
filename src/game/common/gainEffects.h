#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/rules/goodsRecords.h"
#include "platform/display.h"

/// Gains that fly to the part of the HUD that they concern. They credit nothing, and remove themselves.
namespace gameUiMod {

struct NumberBannerOptions {
    /// The lettering "text_effect_" and this stands before the number.
    std::string label;
    std::int64_t amount = 0;
    double y = HALF_H;
    Millis delay{};
    /// Where it shrinks away to; absent, it slides out to the left.
    std::optional<Point> goal;
    std::string starTag = "AddNumStarEffect";
    std::function<void()> onGone;
};

/// A label and "+amount" that fly in from the right, rest among stars, and leave.
Group showNumberBanner(const NumberBannerOptions& options);

enum class NumberKind { wudao, fightPower, other };

/// A banner with a label and "+amount". That of the fight power lets the held-back power arrive when it has gone.
void createRoleNumAddEffect(NumberKind kind, std::int64_t amount = 0, double y = HALF_H, Millis delay = {},
                            std::function<void()> onGone = {});

/// One award, shown large until a tap sends it to the bag.
Group onlineAwardEffect(const Award& award = {.Type = enums::goodsType::RES_BUFF_ITEM, .Id = 1, .Count = 1});

/// Streams resources into the HUD's strip. The amounts are crystal, iron, wood, food and mithril.
void showResourceAwardEffect(const std::array<std::int64_t, 5>& amounts, const std::string& tag = "getResEffect");

/// Goes to the fields of the home map, and has it show their harvest.
void showGetAllResHarvestEffect();

}  // namespace gameUiMod
