#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

namespace gameUiMod2 {

struct ChestOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// Frames of the "button" sheet `packIndex`.
    std::string defaultBox = "btn_box";
    std::string openBox = "btn_box_open";
    int packIndex = 1;
    /// The chest shuts again a moment after opening.
    bool reduction = false;
    std::function<void()> finishListener;
};

/// The chest of a reward: tapped, it is squeezed, springs open and calls `finishListener`.
class ChestButtonObject : public display::GroupObject {
public:
    /// The closed chest; `dispatchTap` on it opens the chest as a player would.
    Image tapObject;
    bool notTap = false;
    /// A tap plays and reports as usual, but the chest stays shut.
    bool cantOpen = false;
    display::Callback<void()> finishListener{this};

    void build(const ChestOptions& options);
    void setOpen() { showOpen(true); }
    void close() { showOpen(false); }

private:
    void showOpen(bool isOpen);
    void squeeze();
    void finish();

    Image openChest_;
    bool shutsAgain_ = false;
    bool isSqueezed_ = false;
};

}  // namespace gameUiMod2

using ChestButton = Shared<gameUiMod2::ChestButtonObject>;

namespace gameUiMod2 {

ChestButton awardBoxClick(const ChestOptions& options);

}  // namespace gameUiMod2
