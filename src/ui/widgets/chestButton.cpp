/*
 * Shows one of two pictures, shut or open, and turns a tap on the shut one into a squeeze effect,
 * after which the chest opens and the listener is called.
 */
#include "ui/widgets/chestButton.h"

#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/objectEffects.h"

namespace gameUiMod2 {

void ChestButtonObject::build(const ChestOptions& options) {
    setPosition(options.x, options.y);
    finishListener = options.finishListener;
    shutsAgain_ = options.reduction;
    tapObject = imageMod::create(this, "button", options.packIndex, options.defaultBox);
    openChest_ = imageMod::create(this, "button", options.packIndex, options.openBox);
    showOpen(false);
    tapObject->onTap([this] { squeeze(); });
}

void ChestButtonObject::showOpen(bool isOpen) {
    tapObject->isVisible = !isOpen;
    openChest_->isVisible = isOpen;
}

void ChestButtonObject::squeeze() {
    if (notTap || isSqueezed_) return;
    isSqueezed_ = true;
    animations::imgBtnEffect(tapObject, owned(this, [this] { finish(); }));
}

// Clearing the flag lets the chest be tapped again. The listener runs even with `cantOpen` set,
// and before the 200 ms after which the chest may shut.
void ChestButtonObject::finish() {
    isSqueezed_ = false;
    if (!cantOpen) {
        setOpen();
        if (shutsAgain_) timer::after(this, 200ms, [this] { close(); });
    }
    finishListener();
}

ChestButton awardBoxClick(const ChestOptions& options) {
    return display::make<ChestButtonObject>(options.parent, options);
}

}  // namespace gameUiMod2
