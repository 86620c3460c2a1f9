/*
 * Shows the panel in which the player picks a resource building for an empty plot and starts its
 * construction. The scene opens a panel with one tab and hands it the plot's position. In the tab
 * a carousel chooses among plotPages, and its finish listener has drawPage rebuild the lower group
 * with the picture, the level 1 figures and either the needs with a build button or the unlock
 * level. The button passes position and type to construct(), whose callback closes the panel.
 */
#include <fmt/format.h>

#include "game/city/model/levelFigures.h"
#include "game/city/sceneNames.h"
#include "game/common/buildingPanel.h"
#include "game/common/dialogParts.h"
#include "game/common/panelParts.h"
#include "game/common/valueItems.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/carousel.h"

namespace {

using namespace panelParts;
using levelFigures::plotPages;

// The carousel takes up y 415 to 635, with its middle at 525, so the needs at 668 start below it.
constexpr double carouselTop = 415;
constexpr double carouselHeight = 220;
constexpr double needsY = 668;

// The carousel's own pictures pass no center; only the large picture of the page has a fixed
// place.
Image addPicture(const Group& parent, int type, Point center = {}) {
    return imageMod::create(parent, "building", 1, fmt::format("world_island_{}", levelFigures::resourceOf(type)),
                            center);
}

/// The choice of the building for an empty plot.
class ConstructTab : public tabPanel::TabContent {
public:
    void build(int position) {
        position_ = position;
        std::vector<Object> pictures;
        for (const int type : plotPages) pictures.push_back(addPicture(this, type));
        const auto carousel = myWidget::newSlideView({.parent = this,
                                                      .y = carouselTop,
                                                      .objects = pictures,
                                                      .height = carouselHeight,
                                                      .deltaWidth = 150,
                                                      .maxScale = 0.7,
                                                      .finishListener = [this](int page) { drawPage(page); }});
        dialogParts::addSideArrows(this, carouselTop + carouselHeight / 2, 285);
        // The group has to exist before drawPage, which empties and refills it.
        page_ = display::newGroup(this);
        drawPage(1);

        // The map is still zooming to the plot.
        picture_->isVisible = false;
        // The guard covers the whole carousel at full screen width and keeps input from it until
        // the picture appears.
        const auto guard =
            display::newTouchArea(this, {HALF_W, carouselTop + carouselHeight / 2}, {SCREEN_W, carouselHeight});
        guard->swallowInput();
        timer::after(this, 200ms, [this, guard] {
            picture_->isVisible = true;
            guard->removeSelf();
        });
        // This comes 100 ms after the guard is gone, when the picture is visible again. Until then
        // page 1 stands in for the initial page.
        timer::after(this, 300ms, [carousel] { carousel->slideToPage(levelFigures::initialPlotPage()); });
    }

    void removeTab() override {
        // The carousel may still report a page after the tab is closed; the flag makes drawPage
        // ignore it, so no picture is added again.
        isClosed_ = true;
        display::remove(picture_);
    }

private:
    void drawPage(int page) {
        if (isClosed_) return;
        const int type = nth(plotPages, page);
        // A patched table may lack the row: the page then shows no figures to reach.
        const auto firstRow = buildingMod::getTcBuildingLevel(type, 1);
        const BuildingLevelRow first = firstRow ? *firstRow : BuildingLevelRow{};
        // The previous picture is a child of this group and goes with it, hence picture_ is set
        // anew right after.
        page_->removeChildren();
        picture_ = addPicture(page_, type, plotPicturePlace);
        uiMod::anchored(imageMod::create(page_, "text", 1, fmt::format("text_title_{}", type), {20, 350}),
                        Anchor::bottomLeft);

        const int resource = levelFigures::resourceOf(type);
        // An empty plot produces and stores nothing yet, so the gains of level 1 are written as
        // additions to 0.
        const std::string figures[] = {
            "下一等级：1",
            fmt::format("{}每小时产量: 0 + {}", valueItems::resourceName(resource), nth(first.Output, resource)),
            fmt::format("容量: 0 + {}", nth(first.Capacity, resource))};
        // The three lines stand at y 258, 296 and 334.
        for (double lineY = 258; const auto& line : figures) {
            uiMod::strokeText({.parent = page_,
                               .x = 387,
                               .y = lineY,
                               .str = line,
                               .size = 19,
                               .color1 = 1,
                               .color2 = 12,
                               .anchor = Anchor::left});
            lineY += 38;
        }

        const auto design = buildingMod::getBuildingCfg(type);
        // A missing design row counts as unlock level 0. With an unlock level of 5 and a main
        // building at level 4, the caption takes the place of needs and button.
        if (const int unlockLevel = design ? design->UnlockLevel : 0;
            buildingMod::getMainBuildingLevel() < unlockLevel) {
            dialogParts::addCaption(page_, {HALF_W, needsY}, fmt::format("正殿{}级解锁", unlockLevel), 28,
                                    warningColor);
        } else if (firstRow) {
            addNeeds(type, first);
        }
    }

    void addNeeds(int type, const BuildingLevelRow& first) {
        addHeading(page_, needsY, "● 需求");
        dialogParts::addLabel(page_, {490, needsY}, fmt::format("拥有: {}", buildingMod::getResBuildingNum(type)), 22,
                              1);
        double rowY = needsY + 26 + needRowHeight / 2;
        for (const int resource : resourceType::displayOrder) {
            const auto need = nth(first.Need, resource);
            // Skipped resources take up no row: rowY grows only after a row is added, so the list
            // has no gaps.
            if (need == 0) continue;
            addResourceRow(resource, {.parent = page_, .y = rowY, .amount = logicMod::transNum(need)})
                ->setMet(logicMod::holds(resource, need));
            rowY += needRowHeight;
        }
        addWorkTime(page_, logicMod::transSecond(first.UpgradeSecond));
        // The tap does not close the panel by itself; that is left to the callback handed to
        // construct().
        addWorkButton(page_, "建   造",
                      [this, type] { construct(position_, type, owned(this, [this] { panel()->closeListener(); })); });
    }

    int position_ = 0;
    bool isClosed_ = false;
    Group page_;
    Image picture_;
};

class ConstructBuilding : public scenes::SceneWith<cityScenes::ConstructParams> {
public:
    void create() override {
        const auto panel =
            tabPanel::createHideTabPanel({.parent = this, .tabCfg = {{"建   造"}}, .position = params.pointID});
        // The tab needs the position too, since construct() is called from there.
        panel->addTab<ConstructTab>(1, params.pointID);
        panel->showTabContent(1);
    }
};

// Ties the scene to the name under which homeMapActions::openPlot opens it for a plot of type 0.
const scenes::Entry<ConstructBuilding> entry{cityScenes::construct};

}  // namespace
