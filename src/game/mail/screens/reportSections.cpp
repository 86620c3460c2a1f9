// The report viewer's sections that show one side: a target, stores, troops, spoils, a tower, a curse.
#include <fmt/format.h>

#include <algorithm>

#include "core/common/text.h"
#include "game/common/armyFormation.h"
#include "game/common/goodsIcon.h"
#include "game/common/headCards.h"
#include "game/common/headMod.h"
#include "game/common/petLineUp.h"
#include "game/common/smallWidgets.h"
#include "game/mail/model/reportTexts.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportParts.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/tableLookups.h"
#include "game/rules/troopPower.h"
#include "game/rules/troopTables.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace reportDialog {
namespace {

// The pitch of a name's line and the link under it. Our font draws a 24-point line 29 high; at that height the next
// section's heading would cover the portrait beside the name.
constexpr double nameLineHeight = 40;
// Rows are drawn 50 apart but counted as 55 in the section's height, so a longer list gains a
// little more room at its foot. Three rows stand at 25, 75 and 125 and count as 165.
constexpr double resourceRowHeight = 55;
constexpr double resourceRowPitch = 50;
// The yield is printed as this number whatever the field's level; `resLv` plays no part in the
// text.
constexpr int hourlyYieldAnyLevel = 1000;
// The list sets both the order on screen, highest first, and which levels can appear. A level
// missing here gets no cell even if troops of that level were counted.
constexpr std::array troopLevelsShown{45, 40, 35, 30, 25, 20, 15, 10, 5, 1};

// Resource types count from 1 and the vector from 0, so type 3 reads `amounts[2]`. A type outside
// the vector gives 0, which lets callers pass short or empty lists.
std::int64_t amountOf(const std::vector<std::int64_t>& amounts, int type) {
    return type >= 1 && type <= std::ssize(amounts) ? amounts[type - 1] : 0;
}

void resourceIcon(const Group& parent, Point position, int type) {
    display::newImageRect(parent, reportParts::resourceIconPath(type), {50, 50}, position);
}

}  // namespace

// Draws the portrait first, then the name and the map link beside it. A `masterId` wins over an
// `npcId`; with neither, just the name and link are drawn and the portrait's place stays empty.
void ReportViewerObject::insertTargetInfo(const TargetInfoOptions& options) {
    const Group content = newContent();
    double textX = -160;
    if (options.masterId) {
        headMod::newRoleHead(
            {.parent = content, .x = -230, .y = 60, .masterId = *options.masterId, .level = options.lv});
        // The sentence about the tower belongs to a lord's portrait, so `isTower` has no effect
        // when `masterId` is absent.
        if (options.isTower) {
            uiMod::plainText({.parent = content,
                              .x = 20,
                              .y = 60,
                              .str = "攻打了您的哨塔",
                              .size = 24,
                              .color = 4,
                              .anchor = Anchor::left,
                              .width = 280});
            // The name and the link share this x, so both move 10 to the right in a tower report.
            textX = -150;
        }
    } else if (options.npcId) {
        reportParts::buildingPortrait(content, {-230, 60}, *options.npcId, options.lv);
    }
    uiMod::plainText(
        {.parent = content, .x = textX, .y = 30, .str = options.name, .size = 24, .color = 4, .anchor = Anchor::left});
    coordinateLink(content, {textX, 60}, options.x, options.y, 24);
    // The empty title leaves out the heading and its divider. The height is 20 + 3 * 40 = 140,
    // which has to cover the portrait centred at 60 as well as the two lines of text.
    insertItemReport("", content, 20 + 3 * nameLineHeight);
}

namespace {

/// What a spied city holds and has not yet gathered, by resource.
double addSpiedStores(const Group& content, const ResInfoOptions& options) {
    // The x of a heading is repeated in the loop over the amounts below; change both together or
    // the columns part from their headings.
    for (const auto& [heading, x] : {std::pair{"已拥有", 20.0}, {"未收取", 190.0}}) {
        uiMod::plainText({.parent = content, .x = x, .y = 20, .str = heading, .size = 25, .color = 4});
    }
    // The callback moves `rowY` on by reference, so the rows follow the order in which
    // `resourceSort` calls it.
    double rowY = 80;
    logicMod::resourceSort([&](int type, int) {
        // Leaving before `rowY` moves on keeps the skipped resource from making a gap.
        if (type == resourceType::crystal) return;
        resourceIcon(content, {-250, rowY}, type);
        uiMod::plainText({.parent = content,
                          .x = -215,
                          .y = rowY,
                          .str = reportParts::resourceName(type) + ": ",
                          .size = 26,
                          .color = 4,
                          .anchor = Anchor::left});
        // The pairs hold pointers, so neither vector is copied for a row. A resource missing from
        // a list is shown as 0 here, unlike in `addResourceChanges`, which skips it.
        for (const auto& [amounts, x] : {std::pair{&options.resInfo, 20.0}, {&options.needGatherRes, 190.0}}) {
            uiMod::strokeText({.parent = content,
                               .x = x,
                               .y = rowY,
                               .str = logicMod::transNumToLong(amountOf(*amounts, type)),
                               .size = 24,
                               .color1 = 6,
                               .color2 = 11});
        }
        rowY += 60;
    });
    // A fixed height, not counted from the rows: it has room for four of them, at 80, 140, 200 and
    // 260.
    return 300;
}

/// What a spied field yields, and what its garrison has gathered.
double addSpiedField(const Group& content, const ResInfoOptions& options) {
    // The point type's number is used directly as a resource type, so the two numberings have to
    // agree for the fields that reach this function.
    const std::string name = reportParts::resourceName(static_cast<int>(options.pointType));
    uiMod::plainText(
        {.parent = content,
         .x = -260,
         .y = 40,
         .str = fmt::format("驻守该地区可以每小时获得{}{},但总采集量不超过队伍总载重量", name, hourlyYieldAnyLevel),
         .size = 26,
         .color = 4,
         .anchor = Anchor::left,
         .width = 520});
    double height = 100;
    // A list of one entry or none adds no line about gathering, and the section keeps its height
    // of 100.
    if (options.resInfo.size() > 1) {
        // The first amount above zero stands for the whole garrison: {0, 0, 1200, 0} shows 1200,
        // and a second positive entry would be left out. A list without one shows 0.
        const auto positive = std::ranges::find_if(options.resInfo, [](std::int64_t n) { return n > 0; });
        const std::int64_t gathered = positive == options.resInfo.end() ? 0 : *positive;
        uiMod::plainText({.parent = content,
                          .x = -260,
                          .y = 110,
                          .str = "驻守城主已收集" + name + " : " + logicMod::transNumToLong(gathered),
                          .size = 26,
                          .color = 4,
                          .anchor = Anchor::left});
        height = 130;
    }
    return height;
}

/// The resources that a fight, a gathering or a curse brought or cost.
double addResourceChanges(const Group& content, const ResInfoOptions& options) {
    using enum enums::reportType;
    // Both totals are changed inside `row`, so a resource that is skipped costs neither a line nor
    // any height.
    double height = 0;
    double rowY = 25;
    const auto row = [&](int iconType, const std::string& label, const std::string& amount, int front, int back) {
        resourceIcon(content, {-250, rowY}, iconType);
        uiMod::plainText(
            {.parent = content, .x = -215, .y = rowY, .str = label, .size = 26, .color = 4, .anchor = Anchor::left});
        uiMod::strokeText({.parent = content,
                           .x = -90,
                           .y = rowY,
                           .str = amount,
                           .size = 24,
                           .color1 = front,
                           .color2 = back,
                           .anchor = Anchor::left});
        rowY += resourceRowPitch;
        height += resourceRowHeight;
    };
    // Ingots come from a field of their own, not from `resInfo`, and take the first line when
    // there are any.
    if (options.gameGold != 0) {
        row(resourceType::ingots, "元宝:", "+" + logicMod::transNumToLong(options.gameGold), 6, 11);
    }
    logicMod::resourceSort([&](int type, int) {
        const std::int64_t amount = amountOf(options.resInfo, type);
        if (type == resourceType::crystal || amount == 0) return;
        const std::string number = logicMod::transNumToLong(amount);
        // The order of the tests matters: a result of 1 shows a gain even in a curse report, while
        // any other result in a curse report shows a loss. Outside curse reports, a result that is
        // neither 1 nor 0 prints the bare number without a sign.
        if (options.battleResult == 1) {
            row(type, reportParts::resourceName(type) + ":", "+" + number, 6, 11);
        } else if (options.battleResult == 0 || options.reportType == CURSE_REPORT) {
            row(type, reportParts::resourceName(type) + ":", "-" + number, 8, 12);
        } else {
            row(type, reportParts::resourceName(type) + ":", number, 1, 11);
        }
    });
    return height;
}

}  // namespace

// Picks one of three layouts by report type, and for spies by point type too. Each helper draws
// into `content` and returns the height it used. A report type outside these leaves the height at
// 0, so the heading stands alone with 30 below it.
void ReportViewerObject::insertResInfo(const ResInfoOptions& options) {
    using enum enums::reportType;
    const Group content = newContent();
    double height = 0;
    if (options.reportType == SPY_REPORT && options.pointType == enums::worldPointType::PLAYER) {
        height = addSpiedStores(content, options);
    } else if (options.reportType == SPY_REPORT) {
        height = addSpiedField(content, options);
    } else if (options.reportType == BATTLE_REPORT || options.reportType == COLLECT_REPORT ||
               options.reportType == CURSE_REPORT) {
        height = addResourceChanges(content, options);
    }
    insertItemReport(options.reportType == CURSE_REPORT ? "资源损失" : "资源信息", content, height + 30);
}

// Troops are shown by unlock level, not by type: 30 of one type and 20 of another that unlock at
// the same level appear as one cell of 50.
void ReportViewerObject::insertDscipleInfo(const TroopCounts& discipleInfo) {
    std::map<int, std::int64_t> byLevel;
    for (const auto& [type, count] : discipleInfo) {
        // A type without a row in the troop table has no level to stand under, so its count is
        // left out.
        if (const auto row = logicMod::getDiscipleCfg(type)) byLevel[row->UnlockLevel] += count;
    }
    const Group content = newContent();
    int shown = 0;
    for (const int level : troopLevelsShown) {
        const auto sum = byLevel.find(level);
        // `shown` counts the cells drawn, not the levels tried, so a level without troops leaves
        // no hole in the grid.
        if (sum == byLevel.end()) continue;
        // Cells run left to right, then down: cells 0 and 1 stand at (-260, 25) and (40, 25), cell
        // 2 at (-260, 75). The integer division in `shown / 2` is what gives both cells of a line
        // the same y.
        const double x = shown % 2 == 0 ? -260 : 40;
        const double y = 25 + 50.0 * (shown / 2);
        const auto label = uiMod::plainText({.parent = content,
                                             .x = x,
                                             .y = y,
                                             .str = fmt::format("{}级侍卫 : ", level),
                                             .size = 26,
                                             .color = 4,
                                             .anchor = Anchor::left});
        // The number starts where the finished label ends, since "5级" and "45级" differ in width.
        uiMod::strokeText({.parent = content,
                           .x = x + label->width(),
                           .y = y,
                           .str = std::to_string(sum->second),
                           .size = 24,
                           .color1 = 6,
                           .color2 = 12,
                           .anchor = Anchor::left});
        ++shown;
    }
    insertItemReport("部队信息", content, 1050);
}

void ReportViewerObject::insertArmiesInfo(const Formation& armyFormation, const StarRanks& starRank) {
    const Group content = newContent();
    reportParts::labelledNumber(content, {-260, 20}, "部队战力 : ",
                                logicMod::transNumToLong(logicMod::getBattleArrayFightPower(armyFormation)));
    // `insertItemReport` puts the section's origin at `HALF_W`. Shifting by `-HALF_W` brings the
    // formation back to the screen's left edge, so its own layout can count from there.
    gameUiMod::createArmyFormation(
        {.parent = content, .x = -HALF_W, .y = 50, .formation = armyFormation, .starRank = starRank});
    insertItemReport("兵力信息", content, 570);
}

void ReportViewerObject::insertPetArmiesInfo(const petLineUp::Seats& seats) {
    const Group content = newContent();
    // The line-up is made before the label because it works out the power that the label shows.
    const auto lineUp = petLineUp::create(content, seats);
    lineUp.group->setPosition(0, 50);
    lineUp.group->setScale(0.9);
    reportParts::labelledNumber(content, {-260, 20}, "灵兽战力 : ", logicMod::transNumToLong(lineUp.power));
    insertItemReport("灵兽阵容信息", content, 570);
}

void ReportViewerObject::insertDefendNum(std::int64_t number) {
    const Group content = newContent();
    reportParts::labelledNumber(content, {-260, 20}, "驻防部队 : ", std::to_string(number) + "队");
    insertItemReport("驻防信息", content, 60);
}

// Words the curse from the reader's side. `isShare` is tested first, so a shared report names both
// lords whatever `isAttacker` says; after that the text speaks to the caster or, by default, to
// the lord who was cursed.
void ReportViewerObject::insertCurseInfo(const CurseInfoOptions& options) {
    std::string text;
    // This colour stays for the cursed lord's own report; the other two branches replace it.
    int color = 8;
    if (options.isShare == 1) {
        text = options.curseName + "对" + options.beCurseName + "释放了诅咒";
        color = 4;
    } else if (options.isAttacker == 1) {
        text = "成功对" + options.beCurseName + "释放了诅咒";
        color = 16;
    } else {
        text = "主城受到了" + options.curseName + "的诅咒";
    }
    const Group content = newContent();
    uiMod::plainText({.parent = content,
                      .x = -260,
                      .y = 0,
                      .str = text,
                      .size = 26,
                      .color = color,
                      .anchor = Anchor::left,
                      .width = 520});
    insertItemReport("", content, 20);
}

void ReportViewerObject::insertCurseDiscipleLost(const TroopCounts& lostDisciple) {
    const Group content = newContent();
    double rowY = 25;
    int rows = 0;
    for (const auto& [type, count] : lostDisciple) {  // a map: rising troop types
        // Types without losses are skipped before `rowY` and `rows` change, so they take no line.
        if (count == 0) continue;
        const auto row = logicMod::getDiscipleCfg(type);
        // A type missing from the table still gets its line, with an empty name before the colon,
        // so the loss itself is not hidden.
        reportParts::labelledNumber(content, {-260, rowY}, (row ? row->Name : std::string()) + ":",
                                    "-" + std::to_string(count), 8, 12);
        rowY += 50;
        ++rows;
    }
    // The rows are drawn 50 apart and counted as 55: two rows give 2 * 55 + 30 = 140.
    insertItemReport("侍卫损失", content, 55.0 * rows + 30);
}

void ReportViewerObject::insertTowerInfo(const TowerInfoOptions& options) {
    const Group content = newContent();
    // The ground is made first so that the tower is drawn on top of it.
    imageMod::create(content, "box", 3, "building_bg", {-200, 60})->setScale(0.7);
    imageMod::create(content, "other", 1, "sentinel_tower", {-200, 50})->setScale(0.8);
    const auto label = uiMod::plainText(
        {.parent = content, .x = -80, .y = 30, .str = "哨塔坐标:", .size = 26, .color = 4, .anchor = Anchor::left});
    // The link starts 6 after the measured end of the label. It is placed by its top left corner
    // while the label is placed by its middle line, hence y 16 beside a label at 30.
    coordinateLink(content, {-80 + label->width() + 6, 16}, options.x, options.y, 26);
    uiMod::plainText(
        {.parent = content, .x = -80, .y = 90, .str = "耐久:", .size = 26, .color = 4, .anchor = Anchor::left});
    const ProgressBar bar = gameUiMod::createCutProgressBar(
        {.parent = content, .x = 110, .y = 90, .barType = 3, .barName = "bar_green", .anchor = Anchor::center});
    // A tower without a known total shows as full rather than as a bar of no meaning.
    bar->setBarScale(options.totalDurable > 0
                         ? static_cast<double>(options.durable) / static_cast<double>(options.totalDurable)
                         : 1.0);
    // The figures share the bar's centre and are made after it, so they lie over it.
    gameUiMod::createDurableStrokeText({.parent = content,
                                        .x = 110,
                                        .y = 90,
                                        .current = options.durable,
                                        .total = options.totalDurable,
                                        .size = 18,
                                        .hideLabel = true});
    insertItemReport("哨塔信息", content, 20);
}

void ReportViewerObject::insertCollectInfo(const CollectInfoOptions& options) {
    const Group content = newContent();
    const auto label = uiMod::plainText({.parent = content,
                                         .x = -260,
                                         .y = 0,
                                         .str = options.targetName + "LV." + std::to_string(options.targetLv),
                                         .size = 26,
                                         .color = 4,
                                         .anchor = Anchor::left});
    // Same placing as in the tower section: 10 after the label's end, and 14 above its middle line
    // because the link hangs from its top corner.
    coordinateLink(content, {-260 + label->width() + 10, -14}, options.collectX, options.collectY, 26);
    // The height comes to 2 * 40 - 20 = 60.
    insertItemReport("", content, 2 * nameLineHeight - 20);
}

namespace {

/// The spoils two to a line, each with its name and count.
void addSpoilCells(const Group& content, const Awards& awards) {
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const auto& award = awards[index];
        // Even indexes go left and odd ones right, and `index / 2` rounds down to the line: awards
        // 0 and 1 stand at y 45, awards 2 and 3 at 145.
        const double x = index % 2 == 0 ? -250 : 50;
        const double y = 45 + 100.0 * static_cast<double>(index / 2);
        goodsMod::addAwardCell({.parent = content,
                                .x = x,
                                .y = y,
                                .goods = {.Type = award.Type, .Id = award.Id},
                                .size = 80,
                                .count = goodsMod::CountBadge::none,
                                .name = goodsMod::getNewGoodsName(award),
                                .nameAt = {55, -18},
                                .nameSize = 22,
                                .nameColor = 4,
                                .nameAnchor = Anchor::left});
        // Experience is an amount gained and takes a plus; other goods are counted in pieces.
        const char* sign = award.Type == enums::goodsType::EXP ? "+" : "X";
        uiMod::strokeText({.parent = content,
                           .x = x + 55,
                           .y = y + 18,
                           .str = sign + std::to_string(award.Count),
                           .size = 26,
                           .color1 = 6,
                           .color2 = 11,
                           .anchor = Anchor::left});
    }
}

/// The points of domination gained, with a note when the lord's level holds them back.
void addBadaoPoints(const Group& content, std::int64_t points, bool isOverflowing) {
    headMod::newNamedIcon({.parent = content, .x = -230, .y = 55, .icontype = "badao"})->setScale(0.8);
    uiMod::plainText(
        {.parent = content, .x = -160, .y = 30, .str = "霸道经验", .size = 26, .color = 4, .anchor = Anchor::left});
    uiMod::strokeText({.parent = content,
                       .x = -160,
                       .y = 72,
                       .str = "+" + logicMod::transNumToLong(points),
                       .size = 24,
                       .color1 = 6,
                       .color2 = 11,
                       .anchor = Anchor::left});
    if (isOverflowing) {
        uiMod::plainText({.parent = content,
                          .x = -160,
                          .y = 110,
                          .str = "(霸道等级已达上限，请提升城主等级)",
                          .size = 22,
                          .color = 8,
                          .anchor = Anchor::left});
    }
}

}  // namespace

// Shows one kind of reward: the parsed awards if there are any, else `jgPoint`, else `badaoExp`.
// The last two are tested for presence, not value, so a present 0 is still shown. With none of
// them the heading stands alone with height 0.
void ReportViewerObject::insertSpoilsInfo(const SpoilsOptions& options) {
    const auto awards = reportTexts::parseSpoils(options.spoils);
    const Group content = newContent();
    double height = 0;
    // An empty list draws nothing, so the call needs no test of its own.
    addSpoilCells(content, awards);
    if (!awards.empty()) {
        // Adding 1 before the integer division counts a half-filled last line as a full one: three
        // awards make two lines, 2 * 100 + 30 = 230.
        height = 100.0 * static_cast<double>((awards.size() + 1) / 2) + 30;
    } else if (options.jgPoint) {
        addBadaoPoints(content, *options.jgPoint, options.overflowFlag > 0);
        // The room includes the note at y 110, whether or not it is shown.
        height = 130;
    } else if (options.badaoExp) {
        uiMod::strokeText({.parent = content,
                           .x = -260,
                           .y = 25,
                           .str = "霸道+" + logicMod::transNumToLong(*options.badaoExp),
                           .size = 26,
                           .color1 = 6,
                           .color2 = 12,
                           .anchor = Anchor::left});
        height = 70;
    }
    insertItemReport(options.type1 == 1 ? "战斗奖励" : "采集奖励", content, height);
}

}  // namespace reportDialog
