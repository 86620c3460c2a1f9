// The report viewer's sections that tell a fight from both sides, the attacker at the left.
#include <fmt/format.h>

#include <algorithm>

#include "core/tables/controlSetting.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/petLineUp.h"
#include "game/mail/model/reportTexts.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportParts.h"
#include "game/rules/tableLookups.h"
#include "game/rules/troopTables.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/progressBars.h"

namespace reportDialog {
namespace {

using enum enums::battleType;

// Draws the report sections that set two sides of a fight next to each other: the battle sentence,
// the losses, the pet line-ups and the skill power. Each insert method starts a fresh content
// group, fills it from the top down with y growing, and ends by handing the group, a heading and
// the section's height to insertItemReport. That height is worked out by hand from the same
// offsets that place the pieces, so a moved or added piece needs the height changed with it. The
// two-column sections loop over column 0, the attacker at the left, and column 1, the defender at
// the right, and share the row box and label helpers.
constexpr double columnX = 150;  // either column's centre, left or right of the middle
// With centres at -150 and 150 the boxes span -295 to -5 and 5 to 295, which leaves a gap of 10
// between the columns. A wider box or a smaller columnX closes it.
constexpr double rowBoxWidth = 290;
constexpr double rowBoxHeight = 46;
constexpr double rowGap = 2;
constexpr int troopClasses = 4;
// Ids from here up are drawn as role heads. Ids above maxRegionId and below this number pick a
// monster's or a building's picture instead.
constexpr int firstOwnHeadId = 100;

Group rowBox(const Group& parent, double x, double y) {
    return uiMod::createRegularNinePatchImage({.parent = parent,
                                               .x = x,
                                               .y = y,
                                               .imgPath = "assets/unpack/box/box_narrow_list.png",
                                               .width = rowBoxWidth,
                                               .height = rowBoxHeight,
                                               .cornerWidth = 12,
                                               .cornerHeight = 12});
}

// The box goes in before the text, so that the text lies on top of it.
void sideLabel(const Group& parent, double x, double y, const std::string& text) {
    rowBox(parent, x, y);
    uiMod::strokeText({.parent = parent, .x = x, .y = y, .str = text, .size = 26, .color1 = 1, .color2 = 11});
}

// One side's share of LostInfoOptions. It is filled by position, so the order of the fields
// counts: masterId and level, or linkX and linkY, could change places without a compile error. The
// pointer lost refers to the caller's options and holds only as long as they do; addSideCard does
// not read it.
struct Side {
    std::string name;
    std::string shortName;
    int masterId = 1;
    int level = 1;
    int linkX = 0;
    int linkY = 0;
    const TroopCounts* lost = nullptr;
};

/// A side's card: the head (a monster's or a building's picture for what no player leads), the name and the level;
/// it returns the height below the lines.
double addSideCard(const Group& content, const Side& side, double x, const LostInfoOptions& options) {
    // The left edge of the column, -295 or 5, from which the head and the text are measured.
    const double left = x - rowBoxWidth / 2;
    const int regions = controlSetting->maxRegionId;
    uiMod::createRegularNinePatchImage({.parent = content,
                                        .x = x,
                                        .y = 120,
                                        .imgPath = "assets/unpack/box/box_narrow_list.png",
                                        .width = rowBoxWidth,
                                        .height = 140,
                                        .cornerWidth = 12,
                                        .cornerHeight = 12});
    // Both ends of the id range are role heads. With a maxRegionId of 10, for instance, ids 1 to
    // 10 and 100 upwards go to newRoleHead, while 13 falls between them and becomes picture 3.
    if (side.masterId <= regions || side.masterId >= firstOwnHeadId) {
        headMod::newRoleHead({.parent = content, .x = left + 58, .y = 120, .masterId = side.masterId})->setScale(0.85);
    } else {
        const Group portrait = display::newGroup(content, {left + 58, 120});
        portrait->setScale(0.85);
        imageMod::create(portrait, "box", 1, "box_head_bg1");
        const int picture = side.masterId - regions;
        // mShowType 1 means a monster, any other value a building. An id without a picture of its
        // own falls back to number 1 inside numberedPicture, so there is a face to scale and mask
        // below.
        const Image face = options.mShowType == 1
                               ? reportParts::numberedPicture(portrait, "other", "monster_head_", picture)
                               : reportParts::numberedPicture(portrait, "building", "main_building_", picture);
        if (options.mShowType == 1) {
            // A negative xScale mirrors the monster at full size; a building keeps its direction
            // and is shrunk instead.
            face->xScale = -1;
        } else {
            face->setScale(0.6);
        }
        face->setMask("assets/unpack/other/monster_head_mask.png");
    }
    double textY = 70;
    // Captures textY by reference, so each call writes one line and moves the next one down by 32.
    const auto line = [&](const std::string& text) {
        uiMod::plainText({.parent = content,
                          .x = left + 112,
                          .y = textY,
                          .str = text,
                          .size = 24,
                          .color = 4,
                          .anchor = Anchor::left});
        textY += 32;
    };
    // A side without a short name skips this line and the rest move up. With it the lines stand at
    // 70, 102 and 134 and the result is 166; without it they stand at 70 and 102 and the result is
    // 134.
    if (!side.shortName.empty()) line("(" + side.shortName + ")");
    line(side.name);
    line("Lv." + std::to_string(side.level));
    return textY;
}

}  // namespace

// The percentage is optional in the strict sense: an empty value leaves out the name and the bar,
// while 0 still draws them with an empty bar.
void ReportViewerObject::insertBattleInfo(const reportTexts::Sides& sides, std::optional<double> mArmyPercent) {
    const Group content = newContent();
    std::vector<std::string> texts;
    std::vector<int> colors;
    // The runs are split into two parallel lists, so entry i of colors belongs to entry i of
    // texts. Both must grow together.
    for (const auto& run : reportTexts::battleSentence(sides)) {
        texts.push_back(run.text);
        colors.push_back(run.color);
    }
    const Group sentence = uiMod::mulColorText({.parent = content,
                                                .x = -250,
                                                .y = 10,
                                                .strs = texts,
                                                .colors = colors,
                                                .size = 24,
                                                .width = 500,
                                                .yOffset = 35});
    // From here height is the running bottom of the section. With a sentence 70 high it is 80; an
    // army line then stands at 90 and raises the section to 110.
    double height = sentence->height() + 10;
    if (mArmyPercent) {
        // Centred 30 points under the sentence, so that the line keeps clear of the next section's heading.
        const double lineY = height + 10;
        const auto label = uiMod::plainText({.parent = content,
                                             .x = -250,
                                             .y = lineY,
                                             .str = sides.targetName + " : ",
                                             .size = 26,
                                             .color = 4,
                                             .anchor = Anchor::left});
        // The bar is centred 110 past the end of the measured label, so a longer target name
        // pushes it to the right instead of running under it.
        const double barX = -250 + label->width() + 110;
        const ProgressBar bar = gameUiMod::createCutProgressBar({.parent = content,
                                                                 .x = barX,
                                                                 .y = lineY,
                                                                 .barType = 4,
                                                                 .barName = "bar_orange",
                                                                 .anchor = Anchor::center});
        // The bar takes a fraction and the text below takes the percentage itself: 45 becomes a
        // scale of 0.45 and the words 45%.
        bar->setBarScale(*mArmyPercent / 100);
        uiMod::strokeText({.parent = content,
                           .x = barX,
                           .y = lineY,
                           .str = fmt::format("{}%", *mArmyPercent),
                           .size = 18,
                           .color1 = 1,
                           .color2 = 11});
        height += 30;
    }
    insertItemReport("", content, height);
}

void ReportViewerObject::insertLostInfo(const LostInfoOptions& options) {
    const Group content = newContent();
    // The attacker must come first, because the index in this array is also the column. The
    // attacker's link uses posAX and posAY, the defender's posX and posY.
    const Side sides[] = {
        {options.attackName, options.aShortName, options.aMasterId, options.ALevel, options.posAX, options.posAY,
         &options.attackLost},
        {options.defendName, options.dShortName, options.dMasterId, options.DLevel, options.posX, options.posY,
         &options.defendLost},
    };
    // The number of rows in the longer column; it alone decides the height, as both columns start
    // at the same y.
    std::size_t mostRows = 0;
    for (int column = 0; column < 2; ++column) {
        const Side& side = sides[column];
        const double x = column == 0 ? -columnX : columnX;
        const double left = x - rowBoxWidth / 2;
        sideLabel(content, x, 23, column == 0 ? "进攻方" : "防守方");
        const double textY = addSideCard(content, side, x, options);
        // Shared reports show no coordinates. The link hangs on the height that the card returned,
        // so it follows the text: y 152 under three lines, 120 under two.
        if (options.isShare == 0) coordinateLink(content, {left + 112, textY - 14}, side.linkX, side.linkY, 24);
        sideLabel(content, x, 218, column == 0 ? "进攻方损失" : "防守方损失");
        // The first row's centre lies one box and one gap under the losses label, at 266, and the
        // others follow at steps of 48.
        double rowY = 218 + rowBoxHeight + rowGap;
        for (const auto& [type, count] : *side.lost) {
            rowBox(content, x, rowY);
            const auto row = logicMod::getDiscipleCfg(type);
            // A troop type without a table row still gets its line, with an empty name before the
            // colon, so the count is not lost.
            reportParts::labelledNumber(content, {left + 15, rowY}, (row ? row->Name : std::string()) + " : ",
                                        " -" + std::to_string(count), 8, 12);
            rowY += rowBoxHeight + rowGap;
        }
        mostRows = std::max(mostRows, side.lost->size());
    }
    // The 1 stands for the losses label. Four rows give 200 + 48 * 5 = 440, while the last box is
    // centred at 410 and ends at 433; with no rows the height is 248 and the label ends at 241.
    // Either way 7 points remain below.
    insertItemReport("双方对比", content, 200 + (rowBoxHeight + rowGap) * (1 + static_cast<double>(mostRows)));
}

// Draws each side's pets in a grid two wide and three high, with their summed power beneath. A
// side without pets keeps its box and shows a power of 0.
void ReportViewerObject::insertPetLostInfo(const petLineUp::Seats& attacker, const petLineUp::Seats& defender) {
    constexpr double boxY = 270;
    constexpr double petPitch = 115;
    constexpr double petSize = 100;
    const Group content = newContent();
    const petLineUp::Seats* sides[] = {&attacker, &defender};
    for (int column = 0; column < 2; ++column) {
        const double x = column == 0 ? -columnX : columnX;
        sideLabel(content, x, 23, column == 0 ? "进攻方" : "防守方");
        uiMod::createRegularNinePatchImage({.parent = content, .x = x, .y = boxY, .width = rowBoxWidth, .height = 440});
        std::int64_t power = 0;
        // Seats 1 to 3 stand down the right-hand column, 4 to 6 down the left-hand one.
        for (const auto& [seat, pet] : *sides[column]) {
            // Seats count from 1. Seat 1 lies at the right with row offset -1, so y is 155; seat 3
            // lies at 385; seat 4 starts again at 155 on the left. Icons 100 wide at a pitch of
            // 115 leave 15 between them.
            const bool isRight = seat <= 3;
            headMod::newPetIcon({.parent = content,
                                 .x = x + (isRight ? petPitch : -petPitch) / 2,
                                 .y = boxY + petPitch * ((seat - 1) % 3 - 1),
                                 .beastType = pet.BeastType,
                                 .beastQuality = pet.BeastQuality,
                                 .level = pet.Level,
                                 .rank = pet.Rank,
                                 .width = petSize,
                                 .height = petSize});
            power += pet.Power;
        }
        uiMod::mulColorText({.parent = content,
                             .x = x,
                             .y = 458,
                             .strs = {"灵兽战力", std::to_string(power)},
                             .colors = {20, 6},
                             .size = 24,
                             .anchor = Anchor::center});
    }
    // The box is 440 high around y 270 and so ends at 490; the other 50 are room below it.
    insertItemReport("灵兽阵容对比", content, 490 + 50);
}

void ReportViewerObject::insertLostSkillInfo(const LostSkillOptions& options) {
    const Group content = newContent();
    // Reads 0 past the end of a list, so a side whose list is short or empty still gets a full set
    // of rows.
    const auto at = [](const auto& list, int index) { return index < std::ssize(list) ? list[index] : 0; };
    for (int column = 0; column < 2; ++column) {
        const double x = column == 0 ? -columnX : columnX;
        const double left = x - rowBoxWidth / 2;
        const auto& ranks = column == 0 ? options.atkRankList : options.defendRankList;
        const auto& powers = column == 0 ? options.atkLostSkillPower : options.defendLostSkillPower;
        sideLabel(content, x, 23, column == 0 ? "进攻方" : "防守方");
        // Jobs count from 1, as the head pictures do, while the lists count from 0; hence the job
        // - 1 in the lookups and in y.
        for (int job = 1; job <= troopClasses; ++job) {
            const double y = 100 + 80.0 * (job - 1);
            const int rank = at(ranks, job - 1);
            display::newImageRect(content, "assets/unpack/icon/frame/box_round_bg.png", {70, 70}, {left + 45, y});
            display::newImageRect(content, "assets/unpack/other/head_" + std::to_string(job) + ".png", {58, 58},
                                  {left + 45, y});
            display::newImage(content, "assets/unpack/other/star_frame.png", {left + 120, y - 16});
            const Image star = imageMod::create(content, "other", 1, "trials_star", {left + 102, y - 16});
            // Rank 0, which is also what a missing entry reads as, greys the star out.
            if (rank == 0) star->effect = display::Effect::grayscale;
            uiMod::plainText({.parent = content,
                              .x = left + 118,
                              .y = y - 16,
                              .str = ": " + std::to_string(rank),
                              .size = 18,
                              .color = 13,
                              .anchor = Anchor::left});
            uiMod::plainText({.parent = content,
                              .x = left + 90,
                              .y = y + 16,
                              .str = std::to_string(at(powers, job - 1)),
                              .size = 26,
                              .color = 16,
                              .anchor = Anchor::left});
        }
    }
    // Four rows stand at 100, 180, 260 and 340, and the height comes to 470. It follows
    // troopClasses, so another class lengthens the section by 80.
    insertItemReport("绝学战力", content, 100 + 80.0 * troopClasses + 50);
}

}  // namespace reportDialog
