/*
 * Builds the popups around a competition: rankings, member points, rank awards, point rules and
 * the detail of one award. The list popups first work out the full height of their content, then
 * pass it with a fill function to listPopup, which gives them a common frame. Height and fill
 * repeat the same spacing separately, so a change to one must be made in the other, or the list
 * scrolls too far or cuts off its end. awardGrid and framedGridHeight form such a pair and can
 * also be used outside the popups.
 */
#include "game/activities/screens/competePopups.h"

#include <algorithm>

#include "game/activities/model/competeRules.h"
#include "game/common/goodsIcon.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/listPopup.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"

namespace competePopups {
namespace {

constexpr double boxWidth = 580;
constexpr double boxMaxHeight = 920;
constexpr double titleRoom = 96;
constexpr double rankRowPitch = 50;
constexpr double ruleLinePitch = 47;
constexpr double gridPitchX = 150;
constexpr double gridPitchY = 170;
constexpr double oneRowBox = 220;
constexpr double furtherRowBox = 180;
constexpr double columnX = 200;

Award awardOf(const AwardTriple& triple) {
    return {.Type = triple.Type, .Id = triple.Id, .Count = triple.Count};
}

/// The frame that the four list popups share: the title over a line, and a list whose content's x runs from the box's
/// centre.
Group listPopup(const std::string& title, double contentHeight, const std::function<void(const Group&)>& fill) {
    // The callers' fill functions capture locals by reference, so fill has to run before this call
    // returns and must not be kept. contentX is half the box width, which puts x = 0 on the centre
    // line; minHeight and maxHeight bound the box, however long the content is.
    return gameUiMod::listPopup({.title = title,
                                 .contentHeight = contentHeight,
                                 .width = boxWidth,
                                 .frameHeight = titleRoom + 30,
                                 .minHeight = 300,
                                 .maxHeight = boxMaxHeight,
                                 .titleY = 42,
                                 .dividerY = 76,
                                 .listTop = titleRoom,
                                 .footRoom = 24,
                                 .titleColor = 21,
                                 .contentX = boxWidth / 2,
                                 .scrollRoom = 10,
                                 .fill = fill});
}

void columnHeads(const Group& parent, std::array<const char*, 3> heads) {
    // The outer columns match placeMark's x and the points in rankingPopup, which end 50 to the
    // right of the last heading's centre.
    const std::array<double, 3> places{-columnX, 0, columnX};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        uiMod::plainText({.parent = parent, .x = places[i], .y = 20, .str = heads[i], .size = 22, .color = 11});
    }
}

/// The medal of places 1 to 3, the number beyond.
void placeMark(const Group& parent, int place, double rowY) {
    if (place <= 3) {
        imageMod::create(parent, "other", 1, "rank_" + std::to_string(place), {-columnX, rowY})->setScale(0.7);
        return;
    }
    uiMod::strokeText({.parent = parent, .x = -columnX, .y = rowY, .str = place, .size = 24, .color1 = 10});
}

Group rankingPopup(const std::string& title, std::array<const char*, 3> heads,
                   const std::vector<CompeteRankRow>& rows) {
    // Headings and margins take 60 and each row 50. Ten rows give 560 with the last row centred at
    // 520; with no rows only the headings remain.
    return listPopup(title, 60 + rankRowPitch * double(rows.size()), [&](const Group& content) {
        columnHeads(content, heads);
        double rowY = 70;
        int place = 0;
        for (const auto& row : rows) {
            // Places are counted from 1 in list order, so rows must already be sorted by rank.
            placeMark(content, ++place, rowY);
            uiMod::plainText(
                {.parent = content, .y = rowY, .str = competeRules::rankedName(row), .size = 22, .color = 10});
            uiMod::plainText({.parent = content,
                              .x = columnX + 50,
                              .y = rowY,
                              .str = row.Point,
                              .size = 22,
                              .color = 9,
                              .anchor = Anchor::right});
            rowY += rankRowPitch;
        }
    });
}

}  // namespace

double framedGridHeight(std::size_t awards) {
    // Three awards fit in a row and a part row counts as a whole one: 3 awards give 220, 4 give
    // 400, 7 give 580.
    const auto rows = (awards + 2) / 3;
    // Zero needs its own case, because rows is unsigned and rows - 1 would wrap round to a huge
    // number.
    return rows == 0 ? 0 : oneRowBox + furtherRowBox * double(rows - 1);
}

// top is the middle of the grid's upper edge, and cells are placed relative to it. An empty list
// still returns a group, but without a frame.
Group awardGrid(const Group& parent, const std::vector<AwardTriple>& awards, Point top, bool isFramed) {
    const auto grid = display::newGroup(parent, top);
    if (isFramed && !awards.empty()) {
        const double height = framedGridHeight(awards.size());
        uiMod::createRegularNinePatchImage(
            {.parent = grid, .y = height / 2, .imgPath = uiMod::contentBox1Path, .width = 500, .height = height});
    }
    const double firstY = isFramed ? 85 : 60;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        // i % 3 gives the column, shifted so that the middle one is at 0, and i / 3 gives the row.
        // Framed award number 4 falls in column 1, row 1, at x = 0 and y = 85 + 170 = 255.
        const Point cell{(double(i % 3) - 1) * gridPitchX, firstY + double(i / 3) * gridPitchY};
        const auto& award = awards[i];
        goodsMod::addAwardCell(
            {.parent = grid, .x = cell.x, .y = cell.y, .goods = awardOf(award), .nameColor = isFramed ? 10 : 1});
    }
    return grid;
}

Group showRanking(const std::vector<CompeteRankRow>& rows, const std::string& eventName) {
    return rankingPopup(eventName + "排名", {"排名", "名称", "积分"}, rows);
}

Group showMembers(const std::vector<CompeteRankRow>& rows, CompeteKind activityType) {
    const auto title = activityType == CompeteKind::competition ? "成员积分排名" : "成员贡献排名";
    std::vector<CompeteRankRow> members;
    // Only name and points are copied. The other fields keep their defaults, so rankedName adds
    // nothing from them to a member's line.
    for (const auto& row : rows) members.push_back({.Name = row.Name, .Point = row.Point});
    return rankingPopup(title, {"名次", "名称", "积分贡献"}, members);
}

Group showRankAwards(const std::vector<RankAwardEntry>& entries) {
    double height = 10;
    // Each entry takes its grid plus 70. Entries of 3 and 4 awards need 290 and 470, so the total
    // is 10 + 290 + 470 = 770.
    for (const auto& entry : entries) height += 50 + framedGridHeight(entry.Award.size()) + 20;
    return listPopup("排名奖励", height, [&](const Group& content) {
        double blockY = 24;
        for (const auto& entry : entries) {
            uiMod::strokeText({.parent = content,
                               .y = blockY,
                               .str = competeRules::rankRangeText(entry.RankRange),
                               .size = 24,
                               .color1 = 21,
                               .color2 = 12});
            awardGrid(content, entry.Award, {0, blockY + 26}, true);
            // Must advance by the same sum as the height loop above. In that example the second
            // heading stands at 24 + 290 = 314.
            blockY += 50 + framedGridHeight(entry.Award.size()) + 20;
        }
    });
}

Group showPointRules(const std::map<std::string, std::string>& behaviorCfg) {
    // The lines are made before the popup, since both the height and the need for the note depend
    // on them.
    const auto lines = competeRules::pointRuleLines(behaviorCfg);
    const bool withNote = competeRules::needsBuildingNote(lines);
    // Six lines with the note need 60 + 6 * 47 + 50 = 392; the note then stands at 356, just below
    // the last line at 305.
    const double height = 60 + ruleLinePitch * double(lines.size()) + (withNote ? 50 : 0);
    return listPopup("积分获取", height, [&](const Group& content) {
        uiMod::plainText({.parent = content, .x = -150, .y = 20, .str = "行为", .size = 22, .color = 11});
        uiMod::plainText({.parent = content, .x = 190, .y = 20, .str = "积分", .size = 22, .color = 11});
        double lineY = 70;
        for (const auto& line : lines) {
            uiMod::plainText({.parent = content,
                              .x = -250,
                              .y = lineY,
                              .str = line.text,
                              .size = 21,
                              .color = 10,
                              .anchor = Anchor::left});
            uiMod::plainText({.parent = content,
                              .x = 250,
                              .y = lineY,
                              .str = line.unitPoint,
                              .size = 21,
                              .color = 9,
                              .anchor = Anchor::right});
            lineY += ruleLinePitch;
        }
        if (withNote) {
            // lineY has already moved one pitch past the last rule, so the note takes the place of
            // a further line.
            uiMod::plainText({.parent = content,
                              .x = -250,
                              .y = lineY + 4,
                              .str = "*农田,木材场,铁矿场,秘银场不计入积分",
                              .size = 19,
                              .color = 8,
                              .anchor = Anchor::left});
        }
    });
}

// Converts the triple and hands over the layout; iconAt is set from the screen's centre, 170 to
// the left and 50 up.
void showItemDetail(const AwardTriple& award) {
    goodsMod::showItemDetail({.goods = awardOf(award),
                              .iconAt = {HALF_W - 170, HALF_H - 50},
                              .nameAt = {75, -26},
                              .countGap = 46,
                              .descAt = {-55, 80},
                              .descWidth = 450});
}

}  // namespace competePopups
