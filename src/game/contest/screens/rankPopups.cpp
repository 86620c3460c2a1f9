/*
 * Draws contest standings and award tiers as scrolling popups, and offers the pieces they are made
 * of. Each popup works out the height of its content first, then hands popupOf a fill function
 * that draws the same rows, so the height sums and the drawing steps must change together. Content
 * is laid out around HALF_W as if on the full screen, and popupOf shifts it into the narrower
 * popup.
 */
#include "game/contest/screens/rankPopups.h"

#include "game/common/goodsIcon.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/listPopup.h"
#include "ui/widgets/ninePatch.h"

namespace rankPopups {
namespace {

constexpr double popupWidth = 580;
constexpr double popupMaxHeight = 900;
constexpr double cellPitch = 170;
constexpr double rowPitch = 70;

// The headings stand at the same offsets of -200, 0 and 200 that listRows uses for its cells.
void columns(const Group& parent, double headY, std::array<const char*, 3> heads) {
    const std::array<double, 3> places{-200, 0, 200};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        uiMod::strokeText(
            {.parent = parent, .x = HALF_W + places[i], .y = headY, .str = heads[i], .size = 22, .color1 = 7});
    }
}

// Ranks come from the position in the list, so the rows must arrive sorted, and equal scores still
// get different ranks. With `named` false the alliance tag is left out.
void listRows(const Group& parent, const std::vector<ContestStanding>& rows, double firstY, bool named = true) {
    double rowY = firstY;
    int rank = 1;
    for (const auto& row : rows) {
        rankMark(parent, rank++, {HALF_W - 200, rowY});
        uiMod::plainText({.parent = parent,
                          .x = HALF_W,
                          .y = rowY,
                          .str = named ? rankedName(row) : std::string(row.NickName),
                          .size = 22,
                          .color = 10});
        uiMod::plainText({.parent = parent, .x = HALF_W + 200, .y = rowY, .str = row.Score, .size = 22, .color = 10});
        rowY += rowPitch;
    }
}

}  // namespace

std::string rankedName(const ContestStanding& row) {
    if (!row.NickName.empty()) {
        if (row.AllianceShortName.empty()) return row.NickName;
        return "(" + row.AllianceShortName + ")" + row.NickName;
    }
    return "(" + row.AllianceShortName + ")" + row.AllianceName;
}

// {4, 10} gives "第4名-10名", while {4} and {4, 4} both give "第4名". An empty range gives an empty
// string.
std::string tierLabel(const std::vector<int>& rankRange) {
    if (rankRange.empty()) return {};
    const auto first = std::to_string(rankRange[0]);
    if (rankRange.size() > 1 && rankRange[1] != rankRange[0]) {
        return "第" + first + "名-" + std::to_string(rankRange[1]) + "名";
    }
    return "第" + first + "名";
}

void rankMark(const Group& parent, int rank, Point place, const std::string& medal) {
    // Ranks are expected to start at 1, as a lower number would also take this branch and ask for
    // a picture such as "rank_0".
    if (rank <= 3) {
        imageMod::create(parent, "other", 1, medal + std::to_string(rank), place);
        return;
    }
    uiMod::strokeText({.parent = parent, .x = place.x, .y = place.y, .str = rank, .size = 26, .color1 = 10});
}

double awardGrid(const Group& parent, const std::vector<AwardTriple>& awards, Point topCentre, int nameColor,
                 double iconSize) {
    for (std::size_t i = 0; i < awards.size(); ++i) {
        // The column runs from -1 to 1 around the centre. Award 4 has column 0 and row 1, so it
        // stands at the centre, 60 + 170 below the top.
        const double cellX = topCentre.x + (double(i % 3) - 1) * cellPitch;
        const double cellY = topCentre.y + 60 + double(i / 3) * cellPitch;
        const auto& award = awards[i];
        goodsMod::addAwardCell({.parent = parent,
                                .x = cellX,
                                .y = cellY,
                                .goods = {.Type = award.Type, .Id = award.Id, .Count = award.Count},
                                .size = iconSize,
                                .nameColor = nameColor});
    }
    // Adding 2 before the division rounds up to whole rows: 4 awards make 2 rows and 340, 3 awards
    // make 1 row and 170.
    return awards.empty() ? 0 : double((awards.size() + 2) / 3) * cellPitch;
}

Group popupOf(const std::string& title, double contentHeight, const std::function<void(const Group&)>& fill) {
    // The negative contentX brings a point at HALF_W to popupWidth / 2, which is 290, the middle
    // of the popup.
    return gameUiMod::listPopup({.title = title,
                                 .contentHeight = contentHeight,
                                 .width = popupWidth,
                                 .maxHeight = popupMaxHeight,
                                 .contentX = -(HALF_W - popupWidth / 2),
                                 .fill = fill});
}

void showRankAwards(const std::string& title, const std::vector<ContestAwardTier>& tiers) {
    double height = 0;
    // This must equal the steps of blockY below. A tier of 3 awards takes 70 + 170 and one of 4
    // takes 70 + 340, so the two need 650.
    for (const auto& tier : tiers) height += 70 + double((tier.Award.size() + 2) / 3) * cellPitch;
    popupOf(title, height, [tiers](const Group& content) {
        double blockY = 20;
        for (const auto& tier : tiers) {
            uiMod::strokeText({.parent = content,
                               .x = HALF_W,
                               .y = blockY,
                               .str = tierLabel(tier.RankRange),
                               .size = 24,
                               .color1 = 6});
            const double used = double((tier.Award.size() + 2) / 3) * cellPitch;
            uiMod::createRegularNinePatchImage(
                {.parent = content, .x = HALF_W, .y = blockY + 30 + used / 2, .width = 540, .height = used + 10});
            awardGrid(content, tier.Award, {HALF_W, blockY + 10});
            blockY += 70 + used;
        }
    });
}

void showContributions(const std::vector<ContestStanding>& rows) {
    // The rows start at 80 and the height is 60 plus 70 a row, so with 3 rows the last stands at
    // 220 of 270.
    popupOf("成员贡献排名", 60 + double(rows.size()) * rowPitch, [rows](const Group& content) {
        columns(content, 20, {"名次", "名称", "积分贡献"});
        listRows(content, rows, 80, false);
    });
}

void showDetailedRanking(const std::string& title, const std::vector<ContestStanding>& rows) {
    popupOf(title + "详细排名", 60 + double(rows.size()) * rowPitch, [rows](const Group& content) {
        columns(content, 20, {"排名", "名称", "积分"});
        listRows(content, rows, 80);
    });
}

}  // namespace rankPopups
