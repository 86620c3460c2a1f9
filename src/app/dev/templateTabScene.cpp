// The pattern of an overlay with tabs, to be copied. The game does not open it.
#include <fmt/format.h>

#include "game/city/model/levelFigures.h"
#include "game/city/screens/levelUpDialog.h"
#include "platform/scene.h"
#include "ui/widgets/tabPanel.h"

namespace {

struct TabSceneParams {
    int position = 111;
    int buildingType = 3;
    std::string buildingName;
    // Counts from 1, like the numbers given to `addCreateFunc`.
    int showTabId = 1;
};
RECORD(TabSceneParams, position, buildingType, buildingName, showTabId)

Group createPlaceholder(const Group& parent) {
    const auto content = display::newGroup(parent);
    uiMod::strokeText({.parent = content, .x = HALF_W, .y = HALF_H, .str = "test show", .size = 28});
    return content;
}

// The panel receives each tab's content as a function, numbered in the order of `tabCfg`, and the
// scene keeps only the title for later changes.
class TabScene : public scenes::SceneWith<TabSceneParams> {
public:
    void create() override {
        const auto panel = tabPanel::createTabPanel({.parent = this, .tabCfg = {{"建   造"}, {"生   产"}, {"生产中"}}});
        panel->addCreateFunc(1, [this](const Group& parent) -> Group {
            return levelUpDialog::newLevelUpDialog(
                {.parent = parent,
                 .position = params.position,
                 .buildingType = params.buildingType,
                 .levelUpListener = [this] { showTitle(levelFigures::levelAt(params.position) + 1); }});
        });
        panel->addCreateFunc(2, createPlaceholder);
        panel->addCreateFunc(3, createPlaceholder);
        // Comes after the three registrations, so that whichever tab is asked for already has its
        // function.
        panel->showTabContent(params.showTabId);

        // The level-up listener writes to this title, which is set only here, so the listener must
        // not fire while the panel is being built.
        title_ = uiMod::strokeText({.parent = this, .x = HALF_W, .y = 30, .size = 28, .color1 = 2, .color2 = 12});
        showTitle(levelFigures::levelAt(params.position));
    }

private:
    // With the default empty name, level 5 reads "LV.5".
    void showTitle(int level) { title_->setText(fmt::format("{}LV.{}", params.buildingName, level)); }

    StrokeText title_;
};

const scenes::Entry<TabScene> entry{"template.tabScene"};

}  // namespace
