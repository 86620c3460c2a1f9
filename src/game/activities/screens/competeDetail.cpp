/*
 * Shows one compete event on a board that slides up from below the screen, counts down to the
 * event's end and fills in once its detail has been fetched. DetailObject is the root: it draws
 * the board and the clock at once, asks for the detail after a short delay and builds the rest
 * from the reply. A points panel always follows; below it a competition gets two folding award
 * sections, and other kinds get a scrolling table of steps. The parts keep their own copies of the
 * record and the reply, because their buttons read them later. Rankings and the full award list
 * are fetched on demand and kept, so that showing them again needs no new request.
 */
#include "game/activities/screens/competeDetail.h"

#include <memory>
#include <optional>

#include "core/common/dates.h"
#include "core/globals.h"
#include "game/activities/model/activityMod.h"
#include "game/activities/model/competeRules.h"
#include "game/activities/screens/competePopups.h"
#include "game/common/goodsIcon.h"
#include "game/common/headMod.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/texture.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/accordion.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace competeDetailDialog {
namespace {

// Used for sliding in and for sliding out.
constexpr Millis slideTime = 300ms;
// As long as the slide, so the request goes out about when the board comes to rest.
constexpr Millis askDelay = 300ms;
constexpr double countdownY = 104;
constexpr double headerY = 262;
constexpr double panelY = 440;
constexpr double bodyTop = 640;
// Whatever is left under the panel, less a margin of 16 at the bottom.
constexpr double bodyHeight = SCREEN_H - bodyTop - 16;
constexpr double leftX = 40;
constexpr double middleX = 290;
constexpr double rightX = 380;
/// The strip: its bar runs from `barLeft` for `barWidth` points.
constexpr double barLeft = -270;
// With `barLeft` this makes the bar run from -270 to 230, measured from the strip's middle.
constexpr double barWidth = 500;
constexpr double barY = 262;
constexpr double barHeight = 26;
// The mask picture's own size, which progressStrip divides into the bar's size to get the stretch.
constexpr Size maskSize{414, 22};
/// Where a section's content starts, under its header.
constexpr double sectionTop = 56;
/// The points-award table.
constexpr double tableRowPitch = 104;
constexpr double tableIconSize = 74;
// Leaves 6 points between icons that are 74 wide.
constexpr double tableIconPitch = 80;

/// The countdown of the open detail: only one is open at a time.
timer::Handle countdown;

/// One row of a target event's table: the points asked, the awards, and a mark once they are reached.
void addTableRow(const Group& table, const CompeteDetailReply& detail, std::size_t k, double rowY) {
    // Half a pitch below the row's middle, which puts the line on the border with the next row.
    imageMod::create(table, "other", 1, "line_4", {0, rowY + tableRowPitch / 2})->setScale(0.9, 1);
    uiMod::strokeText(
        {.parent = table, .x = -220, .y = rowY, .str = detail.PointList[k], .size = 24, .color1 = 1, .color2 = 12});
    // Stands in when there are more points steps than award lists. `awards` may refer to it, so it
    // must live as long as the rest of the function.
    const std::vector<AwardTriple> none;
    const auto& awards = k < detail.AwardList.size() ? detail.AwardList[k] : none;
    const bool isReached = competeRules::isStepReached(detail, k);
    // One to three are centred in the column; more run on from its left.
    const double columnLeft = -120;
    // One award sits at 0, and three sit at -80, 0 and 80. Four would be too wide to centre, so
    // they start at -120 + 37 = -83 and run on to 157.
    const double firstX =
        awards.size() <= 3 ? -tableIconPitch * (double(awards.size()) - 1) / 2 : columnLeft + tableIconSize / 2;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        const auto& award = awards[i];
        const auto icon = headMod::newItemIcon({.parent = table,
                                                .x = firstX + tableIconPitch * double(i),
                                                .y = rowY,
                                                .itemType = award.Type,
                                                .itemId = award.Id,
                                                .count = award.Count,
                                                .width = tableIconSize,
                                                .height = tableIconSize});
        // The award is copied into the handler, since the reply it came from need not outlive the
        // table.
        icon->onTap([award] {
            competePopups::showItemDetail(award);
            return true;
        });
        if (!isReached) uiMod::setFillColor(icon);
    }
    // A step that is reached but has no awards gets no mark, as there was nothing to receive.
    if (isReached && !awards.empty()) imageMod::create(table, "other", 2, "get", {230, rowY})->setScale(0.8);
}

/// A target event's points steps, as a table that scrolls.
void addTargetTable(const Group& parent, const CompeteDetailReply& detail) {
    const auto view = widget::newScrollView({.parent = parent,
                                             .left = 0,
                                             .top = bodyTop,
                                             .width = SCREEN_W,
                                             .height = bodyHeight,
                                             .horizontalScrollDisabled = true});
    // Centred across the view, so the x values in the table, negative ones included, are offsets
    // from the screen's middle.
    const auto table = display::newGroup(view->content(), {HALF_W, 0});
    imageMod::create(table, "box", 2, "box_list", {0, 40})->setScale(1, 0.5);
    uiMod::strokeText({.parent = table,
                       .x = -270,
                       .y = 40,
                       .str = "积分奖励",
                       .size = 24,
                       .color1 = 21,
                       .color2 = 12,
                       .anchor = Anchor::left});
    uiMod::plainText({.parent = table,
                      .x = -140,
                      .y = 40,
                      .str = "(*奖励通过邮件发放)",
                      .size = 18,
                      .color = 1,
                      .anchor = Anchor::left});
    // These x values match the columns that addTableRow fills; move them together.
    constexpr std::array<std::pair<const char*, double>, 3> heads{{{"积分要求", -220}, {"奖励", 0}, {"状态", 230}}};
    for (const auto& [head, x] : heads) {
        uiMod::strokeText({.parent = table, .x = x, .y = 106, .str = head, .size = 22, .color1 = 13, .color2 = 12});
    }
    double rowY = 186;
    for (std::size_t k = 0; k < detail.PointList.size(); ++k) {
        addTableRow(table, detail, k, rowY);
        rowY += tableRowPitch;
    }
    // After the loop `rowY` is one pitch past the last row, which serves as the content height.
    // Five steps give 186 + 5 * 104 = 706, while the last row's middle is at 602. With no steps it
    // stays 186, enough for the headings.
    view->setScrollHeight(rowY);
}

/// Under the header: the event's points and rank, and the buttons to its rankings, which are asked for once.
class PointsPanel : public display::GroupObject {
public:
    // Copies are kept because the buttons use the record and the reply long after this call. The
    // members must be set before addPanel, which reads them.
    void build(CompeteKind activityType, const CompeteRecord& record, const CompeteDetailReply& detail) {
        activityType_ = activityType;
        record_ = record;
        detail_ = detail;
        addPanel();
    }

private:
    void addPanel() {
        const bool isAlliance = record_.IsAllianceActivity != CompeteSide::personal;
        // A target event is about reaching points steps, so it shows no rank and no general
        // ranking button.
        const bool isRanked = detail_.IsTargetActivity == 0;
        addSidePoints();
        // In an alliance competition the points on the left belong to the alliance, so the
        // player's own are shown beside them in a box.
        const bool hasOwnBox = isAlliance && activityType_ == CompeteKind::competition;
        if (hasOwnBox) {
            display::newRoundedRect(this, {middleX, panelY + 62}, {150, 92}, 8, Color::black(0.4));
            addOwnPoints("我的积分 : ", {middleX, panelY + 44});
        }
        // Contributions appear for alliance target events only. They move 76 points down when the
        // box above already takes the usual place.
        if (isAlliance && !isRanked)
            addOwnPoints("我的贡献 : ", hasOwnBox ? Point{middleX, panelY + 120} : Point{middleX, panelY + 44});
        addRankButtons(isAlliance, isRanked);
    }

    /// The left column: the event's kind, the side's points and the button to the rules that count them.
    void addSidePoints() {
        const auto side = record_.IsAllianceActivity;
        imageMod::create(this, "box", 2, "box_list", {HALF_W, panelY + 80})->setScale(1, 1.2);
        uiMod::strokeText({.parent = this,
                           .x = leftX,
                           .y = panelY,
                           .str = "● " + competeRules::sideWord(side) + competeRules::kindWord(activityType_),
                           .size = 24,
                           .color1 = 21,
                           .color2 = 12,
                           .anchor = Anchor::left});
        // Kept in a variable because the side's word varies in width, and the info button below is
        // placed 30 points after the label's end.
        const auto label = uiMod::strokeText({.parent = this,
                                              .x = leftX,
                                              .y = panelY + 44,
                                              .str = competeRules::sideWord(side) + "积分 : ",
                                              .size = 22,
                                              .color1 = 1,
                                              .color2 = 12,
                                              .anchor = Anchor::left});
        // Comes from the same pointsOf that progressStrip uses, so the number and the bar agree.
        uiMod::strokeText({.parent = this,
                           .x = leftX,
                           .y = panelY + 82,
                           .str = competeRules::pointsOf(detail_),
                           .size = 28,
                           .color1 = 6,
                           .color2 = 12,
                           .anchor = Anchor::left});
        myWidget::createButton({.parent = this,
                                .x = leftX + label->width() + 30,
                                .y = panelY + 44,
                                .defaultFile = "btn_info",
                                .overFile = "btn_info_over",
                                .onRelease = [this] { competePopups::showPointRules(detail_.BehaviorCfg); }});
    }

    /// The right column: the rank and the buttons to the rankings.
    void addRankButtons(bool isAlliance, bool isRanked) {
        // The rank and its button are left out together for a target event; the members' button
        // can then move up into the free place.
        if (isRanked) {
            uiMod::strokeText({.parent = this,
                               .x = rightX,
                               .y = panelY,
                               .str = "排名 : " + std::to_string(detail_.Rank),
                               .size = 24,
                               .color1 = 21,
                               .color2 = 12,
                               .anchor = Anchor::left});
            // An alliance competition ranks alliances, so the button says so; the other ranked
            // events get the general wording.
            const bool isAllianceRanking = isAlliance && activityType_ == CompeteKind::competition;
            myWidget::textButton({.parent = this,
                                  .x = rightX + 100,
                                  .y = panelY + 56,
                                  .text = isAllianceRanking ? "联盟排行" : "排行榜",
                                  .size = 22,
                                  .scaleNum = 2,
                                  .onRelease = [this] { showRanking(); }});
        }
        // Personal events have no members to rank. Where the ranking button is shown, this one
        // sits below it at 120; otherwise it takes that button's place at 56.
        if (isAlliance) {
            myWidget::textButton({.parent = this,
                                  .x = rightX + 100,
                                  .y = panelY + (isRanked ? 120 : 56),
                                  .text = activityType_ == CompeteKind::competition ? "成员排行" : "贡献排行",
                                  .size = 22,
                                  .scaleNum = 2,
                                  .onRelease = [this] { showMembers(); }});
        }
    }

    /// A label with the player's own points below it.
    void addOwnPoints(const std::string& label, Point place) {
        uiMod::strokeText(
            {.parent = this, .x = place.x, .y = place.y, .str = label, .size = 22, .color1 = 1, .color2 = 12});
        // Both labels that use this method, points and contribution, show the same `MyPoint`
        // value.
        uiMod::strokeText({.parent = this,
                           .x = place.x,
                           .y = place.y + 36,
                           .str = detail_.MyPoint,
                           .size = 24,
                           .color1 = 6,
                           .color2 = 12});
    }

    // The first reply is kept for the life of the panel, so the list does not change until the
    // detail is opened again. The trailing `void()` turns the expression into one that a void
    // method may return.
    void showRanking() {
        if (ranking_) return competePopups::showRanking(ranking_->RankData, record_.Name), void();
        const auto onRanking = owned(this, [this](const CompeteRankReply& reply) {
            ranking_ = reply;
            competePopups::showRanking(reply.RankData, record_.Name);
        });
        // Personal and alliance rankings come from different requests but share the reply type, so
        // one handler serves both.
        if (record_.IsAllianceActivity == CompeteSide::personal) {
            activityMod::checkPersonalRank<CompeteRankReply>(record_.Id, onRanking);
        } else {
            activityMod::checkAllianceRank<CompeteRankReply>(record_.Id, onRanking);
        }
    }

    // Works like showRanking with a cache of its own, since the two buttons can stand side by side
    // and show different lists.
    void showMembers() {
        if (members_) return competePopups::showMembers(members_->RankData, activityType_), void();
        activityMod::checkAllianceCtrbRank<CompeteRankReply>(
            record_.Id, owned(this, [this](const CompeteRankReply& reply) {
                members_ = reply;
                competePopups::showMembers(reply.RankData, activityType_);
            }));
    }

    CompeteKind activityType_{};
    CompeteRecord record_;
    CompeteDetailReply detail_;
    // Empty until the first answer arrives, which is how the show methods know that they have to
    // ask.
    std::optional<CompeteRankReply> ranking_;
    std::optional<CompeteRankReply> members_;
};

/// A competition's two folding sections: the points steps on their strip, and the first place's awards.
class AwardSections : public display::GroupObject {
public:
    // The sections are built from the stored copies, so these must be set before addSections runs.
    void build(const CompeteRecord& record, const CompeteDetailReply& detail) {
        record_ = record;
        detail_ = detail;
        addSections();
    }

private:
    /// A header bar of the accordion, with its title, note and arrow.
    Group sectionHeader(const std::string& title, const std::string& note) {
        // Made without a parent: addSections places the header and hands it to the list.
        const auto group = display::newGroup();
        imageMod::create(group, "box", 2, "box_list")->setScale(1, 0.5);
        uiMod::strokeText(
            {.parent = group, .x = -270, .str = title, .size = 24, .color1 = 21, .color2 = 12, .anchor = Anchor::left});
        uiMod::plainText({.parent = group, .x = -140, .str = note, .size = 18, .color = 1, .anchor = Anchor::left});
        // The arrows are stored in the order the headers are made, and `turn` finds them by that
        // index.
        arrows_.push_back(imageMod::create(group, "other", 1, "arrow_down", {262, 0}));
        return group;
    }

    void addSections() {
        const auto list = myWidget::newListView(
            {.parent = this, .x = HALF_W, .y = bodyTop + bodyHeight / 2, .width = SCREEN_W, .height = bodyHeight});
        // The steps header must be made before the rank header, so that arrow 0 belongs to section
        // 1 and arrow 1 to section 2.
        const auto stepsHeader = sectionHeader("积分奖励", "(*奖励通过邮件发放)");
        const auto rankHeader = sectionHeader("排名奖励", "(*奖励在赛事结束后邮件发放)");
        const auto strip = progressStrip();
        const auto first = firstPlaceBox();
        // A header and its content share one position. They don't overlap because the content
        // itself starts `sectionTop` points further down.
        stepsHeader->setPosition(HALF_W, 40);
        strip->setPosition(HALF_W, 40);
        rankHeader->setPosition(HALF_W, 120);
        first->setPosition(HALF_W, 120);
        // Turns the arrow of the open section and resets the other. The value 2 matches neither
        // arrow, so the close listeners pass it to reset both.
        const auto turn = [this](std::size_t open) {
            for (std::size_t i = 0; i < arrows_.size(); ++i) arrows_[i]->rotation = i == open ? 180 : 0;
        };
        list->insertItems({{.header = stepsHeader,
                            .detail = strip,
                            .openListener = [turn] { turn(0); },
                            .closeListener = [turn] { turn(2); }},
                           {.header = rankHeader,
                            .detail = first,
                            .openListener = [turn] { turn(1); },
                            .closeListener = [turn] { turn(2); }}});
        // Sections count from 1 for the list, whereas the arrows count from 0. The handler holds a
        // plain pointer to the list, so a header placed in the list does not in turn keep that
        // list alive.
        for (int section = 1; section <= 2; ++section) {
            (section == 1 ? stepsHeader : rankHeader)->onTap([list = list.get(), section] {
                musicMod::play(sounds::click);
                list->showSubItem(section);
                return true;
            });
        }
        // The steps section starts open. The arrows are set here directly as well, so they are
        // right whether or not this first opening calls the listener.
        list->showSubItem(1, true);
        turn(0);
    }

    /// The accordion makes room for a section by its height, so the section spans it from the header down.
    static void spanSection(const Group& section, double height) {
        // Centred at half its height, the rectangle covers from 0 down to `height`. It is never
        // seen and only gives the group its size.
        display::newRect(section, {0, height / 2}, {SCREEN_W - 40, height}, Color::white(0))->isVisible = false;
    }

    Group progressStrip() {
        const auto strip = display::newGroup();
        // Makes the section 262 + 50 = 312 points tall. Content added lower than that would need a
        // larger value here.
        spanSection(strip, barY + 50);
        const auto& thresholds = detail_.PointList;
        const double ratio = competeRules::fillRatio(competeRules::pointsOf(detail_), thresholds);
        display::newImage(strip, "assets/unpack/progress_bar/bar_compete_bg.png", {barLeft + barWidth / 2, barY});
        const auto fill =
            display::newImage(strip, "assets/unpack/progress_bar/bar_compete.png", {barLeft + barWidth / 2, barY});
        fill->setMask("assets/unpack/other/compete_bar_mask.png");
        // The mask is drawn for a shorter bar: stretched over this one, it leaves uncovered what the ratio shows.
        fill->maskScaleX = barWidth / maskSize.width;
        fill->maskScaleY = barHeight / maskSize.height;
        // Shifts the mask left by the part not yet earned. At a ratio of 0.4 it moves by 300, so
        // its right edge lies at -70 and the bar shows from -270 to -70, which is 200 of its 500
        // points.
        fill->maskX = -barWidth * (1 - ratio);
        // Sits at the end of the filled part, at -70 for the same ratio of 0.4. It is hidden while
        // the ratio is not above `glowFrom`.
        const auto glow = display::newImage(strip, "assets/unpack/progress_bar/bar_alliance_goal_light.png",
                                            {barLeft + barWidth * ratio, barY});
        glow->isVisible = ratio > competeRules::glowFrom;
        display::newImage(strip, "assets/unpack/progress_bar/bar_compete_box.png", {barLeft + barWidth + 28, barY});
        const double n = double(thresholds.size());
        for (std::size_t k = 0; k < thresholds.size(); ++k) {
            // Steps are spaced evenly, whatever their points are. Five steps stand 100 apart, from
            // -194 to 206, each 24 points left of its division. The division by `n` happens inside
            // the loop only, so an empty list never reaches it.
            const auto column = display::newGroup(strip, {barLeft + barWidth * double(k + 1) / n - 24, 0});
            // addStepAward takes the first award without checking, so a missing or empty list has
            // to be stopped here.
            if (k < detail_.AwardList.size() && !detail_.AwardList[k].empty())
                addStepAward(column, detail_.AwardList[k]);
            uiMod::strokeText({.parent = column,
                               .y = sectionTop + 168,
                               .str = thresholds[k],
                               .size = 18,
                               .color1 = 21,
                               .color2 = 12});
            // Comes after the award and the points text have been added, so that the whole column
            // is there to be recoloured.
            if (!competeRules::isStepReached(detail_, k)) uiMod::setFillColor(column);
        }
        return strip;
    }

    /// A step shows its first award; more are counted on its corner.
    static void addStepAward(const Group& column, const std::vector<AwardTriple>& awards) {
        // Needs at least one award; the caller makes sure of that.
        const auto& award = awards.front();
        // Three awards give "+2", and a single one gives no mark. The lambda is handed to the cell
        // to be called while it is being put together. It refers to local names, so it must not be
        // kept after this method returns.
        const auto addMore = [&](const FramedIcon&) {
            if (awards.size() <= 1) return;
            uiMod::strokeText({.parent = column,
                               .x = 30,
                               .y = sectionTop + 34,
                               .str = "+" + std::to_string(awards.size() - 1),
                               .size = 16,
                               .color1 = 19,
                               .color2 = 12});
        };
        goodsMod::addAwardCell({.parent = column,
                                .y = sectionTop + 58,
                                .goods = {.Type = award.Type, .Id = award.Id},
                                .size = 55,
                                .count = goodsMod::CountBadge::none,
                                .between = addMore,
                                .nameAt = {0, 46},
                                .nameSize = 16,
                                .nameColor = 1});
        // The cell is told to show no count badge, so the amount gets a line of its own under the
        // name.
        uiMod::plainText({.parent = column,
                          .y = sectionTop + 128,
                          .str = "x" + std::to_string(award.Count),
                          .size = 16,
                          .color = 13});
    }

    Group firstPlaceBox() {
        const auto box = display::newGroup();
        uiMod::strokeText(
            {.parent = box, .y = sectionTop + 20, .str = "第1名", .size = 26, .color1 = 21, .color2 = 12});
        competePopups::awardGrid(box, detail_.RankAward, {0, sectionTop + 40}, false);
        // The grid takes 170 points for each line of three, and adding 2 before the whole division
        // rounds up. Four awards make (4 + 2) / 3 = 2 lines, or 340 points. The line, the button
        // and the section's height are all moved down by this amount: here the button lands at 556
        // and the section is 596 tall.
        const double used = detail_.RankAward.empty() ? 0 : 170.0 * double((detail_.RankAward.size() + 2) / 3);
        imageMod::create(box, "other", 1, "line_4", {0, sectionTop + 110 + used})->setScale(0.8, 1);
        spanSection(box, sectionTop + 200 + used);
        myWidget::textButton({.parent = box,
                              .y = sectionTop + 160 + used,
                              .text = "查看所有奖励",
                              .size = 22,
                              .scaleNum = 2.4,
                              .onRelease = [this] { showAllAwards(); }});
        return box;
    }

    // Looks among the awards kept by competeRules before asking. That store is outside this
    // object, so a list fetched once can serve a detail opened later.
    void showAllAwards() {
        const auto key = competeRules::activityKey(record_.Id);
        if (const auto kept = competeRules::keptRankAwards(key)) {
            // Copied out because the popup opens from a timer, after `kept` has gone out of scope.
            const auto awards = *kept;
            return timer::after(this, 10ms, [awards] { competePopups::showRankAwards(awards); }), void();
        }
        // The handler stores the list before showing it, so the next press finds it. It needs only
        // the key, which it carries by value.
        activityMod::checkAllRankAward<RankAwardsReply>(record_.Id, owned(this, [key](const RankAwardsReply& reply) {
                                                            competeRules::keepRankAwards(key, reply.RankAwardList);
                                                            competePopups::showRankAwards(reply.RankAwardList);
                                                        }));
    }

    CompeteRecord record_;
    CompeteDetailReply detail_;
    // One for each header, in section order.
    std::vector<Image> arrows_;
};

/// The detail of one event: its countdown and header, then its panel and awards once they come.
class DetailObject : public display::GroupObject {
public:
    // The background and the countdown need only the record, so they can be drawn before the reply
    // arrives. The members are set first because the title frame and the countdown read them.
    void build(CompeteKind activityType, CompeteRecord record) {
        activityType_ = activityType;
        record_ = std::move(record);
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        const auto board = gameUiMod::createBoardBg({.parent = Group(this),
                                                     .bgImgPath = "assets/unpack/bg/scene_bg_2.jpg",
                                                     .closeListener = [this] { close(); }});
        imageMod::create(board->topBgGroup, "text", 2,
                         competeRules::titleFrame(activityType_, record_.IsAllianceActivity), {HALF_W, 29});
        addCountdown();
        // Starts one full screen height down, out of sight, and then slides to 0.
        y = SCREEN_H;
        tween::to(Group(this), {.time = slideTime, .y = 0});
        timer::after(this, askDelay, [this] { askDetail(); });
    }

private:
    void addCountdown() {
        imageMod::create(this, "other", 1, "clock", {HALF_W - 90, countdownY})->setScale(0.6);
        // Measured against the server's clock, so a wrong device clock does not shift the
        // countdown. It is read once; afterwards the timer counts down on its own.
        remaining_ = common::dateToSec(record_.EndTime) - logicMod::getNowServerTime();
        time_ = uiMod::strokeText({.parent = this,
                                   .x = HALF_W - 66,
                                   .y = countdownY,
                                   .str = logicMod::transSecond(remaining_),
                                   .size = 24,
                                   .color1 = 6,
                                   .color2 = 12,
                                   .anchor = Anchor::left});
        // The handle is shared by the whole file. A countdown left over from an earlier detail has
        // to be stopped before the handle is overwritten, because afterwards nothing could reach
        // it.
        timer::cancel(countdown);
        countdown = timer::every(this, 1000ms, [this] {
            // Counts first and then tests: with 1 second left, the next tick reaches 0 and writes
            // the ended text. An event that is already over gets there on the first tick too.
            if (--remaining_ > 0) return time_->setText(logicMod::transSecond(remaining_));
            time_->setText("已结束");
            // Stops the timer from within its own tick, so the ended text is written once.
            timer::cancel(countdown);
        });
    }

    void askDetail() {
        // The player may close the board during the delay; the request is then no longer worth
        // sending.
        if (isClosing_) return;
        const auto onDetail = owned(this, [this](const CompeteDetailReply& reply) { show(reply); });
        // The two sides have separate requests with the same reply type, so one handler covers
        // both.
        if (record_.IsAllianceActivity == CompeteSide::personal) {
            activityMod::getPersonalActivityData<CompeteDetailReply>(record_.Id, onDetail);
        } else {
            activityMod::getAllianceActivityData<CompeteDetailReply>(record_.Id, onDetail);
        }
    }

    // The reply is stored before the parts are made, as they are built from `detail_`. The header
    // and panel are common to all kinds; only the awards area depends on the kind.
    void show(const CompeteDetailReply& reply) {
        detail_ = reply;
        addHeader();
        display::make<PointsPanel>(this, activityType_, record_, detail_);
        if (activityType_ == CompeteKind::competition) {
            display::make<AwardSections>(this, record_, detail_);
        } else {
            addTargetTable(this, detail_);
        }
    }

    // The number of the event's kind is part of three frame names here, so the values of
    // CompeteKind must go on matching the pictures.
    void addHeader() {
        const auto header = display::newGroup(this, {HALF_W, headerY});
        imageMod::create(header, "box", 2, "box_compete_bg" + std::to_string(int(activityType_)))->setScale(2, 0.75);
        display::newImage(header, eventPicture(record_.ImageId), {0, 6});
        imageMod::create(header, "box", 2, "compete_top_" + std::to_string(int(activityType_)), {0, -118})
            ->setScale(2, 1);
        uiMod::strokeText({.parent = header, .y = -118, .str = record_.Name, .size = 28, .color1 = 21, .color2 = 12});
        const auto plate =
            imageMod::create(header, "box", 2, "compete_title_bg" + std::to_string(int(activityType_)), {-214, -72});
        // Placed by the plate's own position, so moving the plate moves its text along.
        imageMod::create(header, "text", 2, competeRules::sideLabelFrame(record_.IsAllianceActivity),
                         plate->position());
        display::newRect(header, {0, 112}, {560, 40}, Color::black(0.55));
        uiMod::plainText({.parent = header, .y = 112, .str = record_.Desc, .size = 20, .color = 1});
    }

    // The flag is set at once so that a request still waiting on the delay is dropped. The object
    // itself is removed only when the slide ends; removing it earlier would cut the movement
    // short.
    void close() {
        isClosing_ = true;
        tween::to(Group(this), {.time = slideTime, .y = SCREEN_H, .onComplete = [this] {
                                    timer::cancel(countdown);
                                    removeSelf();
                                }});
    }

    CompeteKind activityType_{};
    CompeteRecord record_;
    CompeteDetailReply detail_;
    StrokeText time_;
    // Seconds left, lowered by one on each tick.
    std::int64_t remaining_ = 0;
    // Set once by close and never cleared, since a closed detail is not opened again.
    bool isClosing_ = false;
};

}  // namespace

// Falls back to picture 1 when there is none for the id: if compete_bg_7.png does not exist, id 7
// gives compete_bg_1.png. The result therefore always names a picture, even for an event newer
// than the installed pictures.
std::string eventPicture(int imageId) {
    const auto picture = "assets/unpack/other/compete_bg_" + std::to_string(imageId) + ".png";
    return display::imageExists(picture) ? picture : "assets/unpack/other/compete_bg_1.png";
}

// Opens the detail in the global group, so the caller gives no parent. It starts sliding in by
// itself and removes itself after closing.
Group create(CompeteKind activityType, const CompeteRecord& record) {
    return display::make<DetailObject>(globalGroup(), activityType, record);
}

}  // namespace competeDetailDialog
