/*
 * Builds the panel shown over the home map for an open building, and closes it again. Opening
 * tells the home map, if that is the current scene, then lays out the background, the back button,
 * hidden tabs, an optional title and the level. Each background piece is also pushed to
 * tBgElement_, and the order of those pushes is what hideBgElement counts by. Closing runs once,
 * through closeListener, and tells the home map again.
 */
#include "game/common/buildingPanel.h"

#include "game/rules/buildingMod.h"
#include "platform/scene.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"

namespace tabPanel {
namespace {

/// Empty while another scene is showing.
Shared<BuildingPanelHost> homeMap() {
    return scenes::current().as<BuildingPanelHost>();
}

}  // namespace

void BuildingPanelObject::build(const BuildingPanelOptions& options) {
    if (const auto host = homeMap()) host->onBuildingPanelOpened();
    // The caller's listener is copied and wrapped, so whoever calls closeListener also gets the
    // cleanup in close().
    closeListener = [this, listener = options.closeListener] { close(listener); };

    uiMod::createTouchBlocker(this);
    tBgElement_ = {display::newImageRect(this, options.bgImgPath, SCREEN_SIZE, SCREEN_CENTER)};
    // The button looks up closeListener when it is released, so a listener assigned later takes
    // effect here too.
    for (const auto& piece : addBackButton(this, [this] { closeListener(); })) tBgElement_.push_back(piece);

    hidesTabs = true;
    labelStyle.color = 5;
    for (const auto& entry : options.tabCfg) {
        auto& added = addFrameTab(tabPlace(tabCount() + 1), "btn_tab", "btn_tab_over", sounds::click.index);
        addLabel(added, entry.decTxt, 26, 26 - addTxtSize);
    }

    // Without a title the level text moves up from place 5 to place 4 in tBgElement_.
    if (options.buildingType != 0) {
        const auto title =
            options.titleImg.empty() ? fmt::format("text_title_{}", options.buildingType) : options.titleImg;
        tBgElement_.push_back(uiMod::anchored(imageMod::create(this, "text", 1, title, {20, 350}), Anchor::bottomLeft));
    }
    const auto building = buildingMod::getBuildingInfo(options.position);
    tBgElement_.push_back(uiMod::plainText({.parent = this,
                                            .x = 387,
                                            .y = 213,
                                            .str = fmt::format("当前等级: {}", building ? building->Level : 0),
                                            .size = 24,
                                            .color = 13,
                                            .anchor = Anchor::left}));
}

void BuildingPanelObject::hideBgElement(const std::vector<int>& places) {
    for (const int place : places) {
        // Places that yield no element are skipped, so a list may name a fifth piece on a panel
        // without a title.
        if (const auto element = nth(tBgElement_, place)) element->isVisible = false;
    }
}

void BuildingPanelObject::hideBgElement() {
    for (const auto& element : tBgElement_) element->isVisible = false;
}

void BuildingPanelObject::close(const std::function<void()>& listener) {
    if (std::exchange(isClosing_, true)) return;
    // Keeps further touches from the panel while its contents are removed and the overlay fades.
    uiMod::createTouchBlocker(this);
    removeAllTabContents();
    // The host is looked up again, not kept from build(), because the current scene may have
    // changed since.
    if (const auto host = homeMap()) host->onBuildingPanelClosed();
    if (listener) {
        listener();
    } else {
        scenes::hideOverlay(scenes::Effect::fade, 100ms);
    }
}

std::array<Object, 2> addBackButton(const Group& parent, std::function<void()> onRelease) {
    // The initializers run in order, so the frame is created before the button that sits on it.
    return {uiMod::anchored(imageMod::create(parent, "other", 1, "back_bg", {-5, -5}), Anchor::topLeft),
            myWidget::createButton({.parent = parent,
                                    .x = 15,
                                    .y = -3,
                                    .defaultFile = "btn_big_back_1",
                                    .overFile = "btn_big_back_over_1",
                                    .anchor = Anchor::topLeft,
                                    .audioIndex = sounds::backClick.index,
                                    .onRelease = std::move(onRelease)})};
}

BuildingPanel createHideTabPanel(const BuildingPanelOptions& options) {
    return display::make<BuildingPanelObject>(options.parent, options);
}

}  // namespace tabPanel
