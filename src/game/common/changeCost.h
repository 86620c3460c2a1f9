#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display.h"

/// What a new name or sect costs: one special item if the bag has it, and otherwise ingots. It is settled when made.
class ChangeCost {
public:
    struct Colors {
        int item = 0;
        int enough = 0;
        int lacking = 0;
    };

    ChangeCost() = default;
    /// `priceKey` names the environment setting with the price in ingots.
    ChangeCost(int itemId, std::string_view priceKey);

    bool usesItem() const { return usesItem_; }
    bool isAffordable() const;
    /// The line over the button, in these palette colours.
    void addLine(const Group& parent, Point center, Colors colors) const;

private:
    int itemId_ = 0;
    bool usesItem_ = false;
    std::int64_t price_ = 0;
    std::int64_t ingots_ = 0;
};
