/*
 * Lays out a row of small tabs, either from "button" frames with labels, shadows and red balls, or
 * from picture files. Both ways only fill in the row; the inherited `TabSet` reacts to taps and
 * shows the contents.
 */
#include "ui/widgets/smallTabPanel.h"

#include "ui/media/sounds.h"

namespace smallTabPanel {

void SmallTabGroupObject::build(const SmallTabOptions& options) {
    switchesIdFirst = true;
    // With the defaults of 7 and 4, a label lies at 7 and its shadow at 11; selected, both rise by
    // 4, to 3 and 7.
    const double lift = options.txtNoUp ? 0 : options.yShawOffset;
    const double shadowY = options.txtYShift + options.yShawOffset;
    labelStyle = {.color = options.defaultColor,
                  .y = options.txtYShift,
                  .shadowY = shadowY,
                  .selectedY = options.txtYShift - lift,
                  .selectedShadowY = shadowY - lift};

    for (const auto& entry : options.tabCfg) {
        // The count grows only when the tab is added, so the coming id is one more, while the
        // place below uses the bare count: the third tab starts at 30 + 2 * 146 = 322.
        const auto own = options.tabImgCfg.find(tabCount() + 1);
        const auto frames =
            own == options.tabImgCfg.end() ? TabFrames{options.defaultTabImg, options.overTabImg} : own->second;
        const Point place{options.leftPadding + tabCount() * options.tabPadding, options.topPadding};
        auto& added = addFrameTab(place, frames.default_, frames.over, sounds::tabClick.index);

        // The tap that selects a tab goes to its button, which was there before the release.
        added.selectedImage->onTap([listener = options.dblclickListener] {
            if (listener) listener();
        });
        addLabel(added, entry.decTxt, options.txtSize + addTxtSize, options.txtSize);
        added.shadow->isVisible = !options.isNotShadow;
        addRedBall(added, {10, 5});
    }
}

void SmallTabGroupObject::build(const PictureTabOptions& options) {
    constexpr double overlap = 10;
    switchesIdFirst = true;
    Point place{30, 175};
    for (const auto& entry : options.tabCfg) {
        const auto& added = addPictureTab(place, entry);
        added.selectedImage->setSize({added.button->width(), added.button->height()});
        // `place.x` is a left edge, so a button 150 wide puts the next one 140 further on, 10 over
        // its neighbour.
        place.x += added.button->width() - overlap;
    }
}

SmallTabGroup createSmallTabGroup(const SmallTabOptions& options) {
    return display::make<SmallTabGroupObject>(options.parent, options);
}

SmallTabGroup createNewSmallTabGroup(const PictureTabOptions& options) {
    return display::make<SmallTabGroupObject>(options.parent, options);
}

}  // namespace smallTabPanel
