#pragma once

#include "game/common/headMod.h"
#include "game/common/valueItems.h"

/// What the resource box and the resource overview show of a value item.
namespace valueItems {

/// An item with the one control that its count and price allow. Its origin is its centre.
class RowObject : public display::GroupObject {
public:
    /// "使   用" or "购买使用" was pressed.
    display::Callback<void(bool isPurchase)> onPress{this};

    void build(const ItemRow& item, Point position, double width, double descWidth);
    void updateStatus(std::int64_t count);

private:
    ItemRow item_;
    FramedIcon icon_;
    Object useButton_;
    Object grayButton_;
    Group purchase_;
};

struct UseBoxOptions {
    ItemRow item;
    bool isPurchase = false;
    /// It lies over a box that has dimmed the screen already.
    bool isOverBox = false;
    /// Hears the amount that the chosen number would give.
    std::function<void(double amount)> onPreview;
    Completion onUsed;
    std::function<void()> closeListener;
};

/// Asks how many of an owned item to use, or whether to buy and use one.
void showUseBox(const UseBoxOptions& options);

}  // namespace valueItems
