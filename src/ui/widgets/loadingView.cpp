/*
 * Keeps two independent spinners, one with a touch blocker and one without, each behind its own
 * file-level handle. Creating one first closes its predecessor.
 */
#include "ui/widgets/loadingView.h"

#include "platform/timer.h"
#include "ui/widgets/maskLayer.h"

namespace gameUiMod {
namespace {

Group maskedView;
Group unmaskedView;

Group createSpinnerView(Point place, double scale) {
    const auto view = display::newGroup();
    const auto spinner = display::newImage(view, "assets/unpack/sprites/common/loading.png", place);
    spinner->setScale(scale);
    // Hidden at first, so a short wait shows no spinner, although the blocker of the masked view
    // already works.
    spinner->isVisible = false;
    timer::every(view, 100ms, [spinner] { spinner->rotation += 50; });
    timer::after(view, 750ms, [spinner] { spinner->isVisible = true; });
    return view;
}

}  // namespace

void createLoadingView() {
    closeLoadingView();
    maskedView = createSpinnerView(SCREEN_CENTER, 1);
    uiMod::createTouchBlocker(maskedView);
}

void closeLoadingView() {
    // The handle is emptied as its group is handed over for removal, so isLoadingShown turns false
    // at once.
    display::remove(std::exchange(maskedView, {}));
}

bool isLoadingShown() {
    return maskedView && display::exists(maskedView);
}

void createNoMaskLoadingView() {
    closeNoMaskLoadingView();
    unmaskedView = createSpinnerView({50, SCREEN_H - 160}, 0.4);
}

void closeNoMaskLoadingView() {
    display::remove(std::exchange(unmaskedView, {}));
}

}  // namespace gameUiMod
