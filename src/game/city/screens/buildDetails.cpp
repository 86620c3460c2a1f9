/*
 * Fills the details tab of a building's panel. The building's type decides the layout: a type with
 * a level table gets a short description, a heading and a scrolling table, and another type gets
 * its description alone in larger print. Column widths are worked out once from the titles and
 * rows together, so the fixed title line and the scrolled rows stay aligned. A built resource plot
 * that is not being upgraded also gets a demolition button, which runs through a confirmation and
 * a request before the panel closes.
 */
#include "game/city/screens/buildDetails.h"

#include <numeric>

#include "core/common/text.h"
#include "game/city/model/buildingWorks.h"
#include "game/city/model/levelFigures.h"
#include "game/common/dialogParts.h"
#include "game/common/panelParts.h"
#include "game/rules/buildingMod.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/popups.h"

namespace buildDetails {
namespace {

using namespace panelParts;

constexpr double tableLeft = 24;
constexpr double tableWidth = 592;
constexpr double rowHeight = 60;
constexpr int firstScrolledLevel = 5;

struct Column {
    double center = 0;
    double width = 0;
};

/// Each column's share follows its longest text, within bounds that leave the numbers room beside a description.
std::vector<Column> layOutColumns(const levelFigures::LevelTable& table) {
    // With longest texts of 5 and 29 the shares are 8 and 32, so one unit is 592 / 40 = 14.8. The
    // columns become 118.4 and 473.6 wide, centred at 83.2 and 379.2. The added 3 keeps a column
    // of very short texts from collapsing. A row with fewer cells than there are titles makes at()
    // throw.
    std::vector<double> shares;
    for (std::size_t column = 0; column < table.titles.size(); ++column) {
        int longest = common::wlen(table.titles[column]);
        for (const auto& row : table.rows) longest = std::max(longest, common::wlen(row.at(column)));
        shares.push_back(std::min(longest, 30) + 3);
    }
    const double unit = tableWidth / std::reduce(shares.begin(), shares.end());
    std::vector<Column> columns;
    double left = tableLeft;
    for (const double share : shares) {
        columns.push_back({left + share * unit / 2, share * unit});
        left += share * unit;
    }
    return columns;
}

void addCells(const Group& parent, double y, const std::vector<std::string>& cells, const std::vector<Column>& columns,
              int color) {
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const auto& column = columns.at(index);
        // Text is reckoned at 11 per unit of wlen. In a column 118.4 wide, 10 units (110) keep the
        // large size, while 11 units (121) switch to the smaller size and are held to the column's
        // width.
        const bool isLong = common::wlen(cells[index]) * 11 > column.width;
        uiMod::plainText({.parent = parent,
                          .x = column.center,
                          .y = y,
                          .str = cells[index],
                          .size = isLong ? 17. : 21.,
                          .color = color,
                          .width = isLong ? column.width : 0,
                          .align = Align::center});
    }
}

// The titles stay outside the scroll view, so they remain in sight while the rows move.
void addTable(const Group& tab, const levelFigures::LevelTable& table, int level) {
    const auto columns = layOutColumns(table);
    addCells(tab, 505, table.titles, columns, 2);
    dialogParts::addDivider(tab, {HALF_W, 533}, tableWidth);

    const auto list =
        widget::newScrollView({.parent = tab, .left = 0, .top = 542, .height = 470, .horizontalScrollDisabled = true});
    for (int shown = 1; const auto& cells : table.rows) {
        // Rows are placed by their middle: level 1 at 30, level 2 at 90. The first row therefore
        // has to be that of level 1, or the highlight falls on the wrong one.
        const double rowY = rowHeight * (shown - 0.5);
        const bool isCurrent = shown == level;
        if (isCurrent) imageMod::create(list->content(), "box", 1, "panel_row_current", {HALF_W, rowY});
        addCells(list->content(), rowY, cells, columns, isCurrent ? 20 : valueColor);
        ++shown;
    }
    // A level beyond the end of the table scrolls to the last row, though no row is then
    // highlighted.
    const auto reached = std::min<std::int64_t>(level, std::ssize(table.rows));
    if (reached >= firstScrolledLevel) {
        // Leaves four rows (240) above the current one: level 5 gives 0, level 6 gives 60. The
        // second term stops at the end of the list, so with 30 rows the distance is at most 1330.
        // With 7 rows it is -50, which the next line raises to 0.
        const double distance = std::min(rowHeight * (reached - 1) - 240, rowHeight * std::ssize(table.rows) - 470);
        list->scrollToPosition({.y = -std::max(distance, 0.), .time = 600ms});
    }
}

class DetailsTab : public tabPanel::TabContent {
public:
    void build(const Options& options) {
        const int type = options.buildingType;
        const int level = levelFigures::levelAt(options.position);
        const auto description = levelFigures::description(type, level);
        if (const auto table = levelFigures::levelTable(type)) {
            addDescription(this, description);
            const auto design = buildingMod::getTcBuilding(type);
            // Without a design for the type the heading still appears, just without a name.
            addHeading(this, firstHeadingY, "● " + (design ? design->Name : "") + "升级详情");
            addTable(this, *table, level);
        } else {
            uiMod::plainText({.parent = this,
                              .x = HALF_W,
                              .y = 470,
                              .str = description,
                              .size = 26,
                              .color = 1,
                              .anchor = Anchor::top,
                              .width = 540});
        }

        const auto building = buildingMod::getBuildingInfo(options.position);
        // The order of the tests matters: the building's record is read only for a plot type whose
        // level is not 0.
        if (levelFigures::isPlotType(type) && level != 0 && building->IsDoingUpgrade != upgradeState::running) {
            myWidget::textButton({.parent = this,
                                  .x = SCREEN_W - workButtonPlace.x,
                                  .y = workButtonPlace.y,
                                  .text = "拆   除",
                                  .isRed = true,
                                  .audioIndex = sounds::demolish.index,
                                  .onRelease = [this, position = options.position] { askToDemolish(position); }});
        }
    }

private:
    // The reply handler is made before the dialog and handed through it to the request, so the
    // sound and the closing wait for the reply and not for the player's confirmation. If the tab
    // no longer has a panel, nothing is closed.
    void askToDemolish(int position) {
        const auto demolished = owned(this, [this](const Reply&) {
            musicMod::play(sounds::demolish);
            if (const auto tabs = panel()) tabs->closeListener();
        });
        gameUiMod::showConfirmDialog(
            {.title = "拆   除", .content = "是否移除该建筑？", .okListener = [position, demolished] {
                 buildingMod::buildingDestroy(position, demolished);
             }});
    }
};

}  // namespace

Group newDetailView(const Options& options) {
    return display::make<DetailsTab>(options.parent, options);
}

}  // namespace buildDetails
