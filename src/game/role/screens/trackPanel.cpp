/*
 * Draws a martial track as a panel, and opens a popup with the experience that each guard tier
 * brings. TrackPanel::build() stores the track and form, then hands over to update(), which clears
 * the group and draws it again from martialTracks::standingOf(). showExpTable() puts a popup-form
 * panel above a striped table with one row for each line of martialTracks::expTable().
 */
#include "game/role/screens/trackPanel.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "game/common/roleParts.h"
#include "platform/shapes.h"
#include "ui/widgets/popups.h"

namespace roleDetailDialog {
namespace {

using namespace dialogParts;
using martialTracks::Track;

// Indexed by the numeric value of Track, so the order must follow that enum; at() throws for a
// value past the last name.
constexpr std::array iconNames{"wudao", "badao", "tiandao"};

struct TableTexts {
    const char* title;
    const char* header;
    const char* tierColumn;
    const char* footer;
};

constexpr TableTexts wudaoTexts{"武道详细", "当前招募侍卫获得经验明细表", "招募侍卫阶级",
                                "招募侍卫获得经验, 招募越高级侍卫经验越多"};
constexpr TableTexts badaoTexts{"霸道详细", "当前击杀侍卫获得经验明细表", "击杀侍卫阶级",
                                "击杀其他城主侍卫获得经验, 击杀越高级侍卫经验越多"};

// The stripe is 44 high and the table's rows are 46 apart, which leaves 2 between neighbouring
// stripes.
void addStripe(const Group& parent, double y, double alpha) {
    display::newRect(parent, {HALF_W, y}, {520, 44}, uiMod::getNewColorParams(15))->alpha = alpha;
}

}  // namespace

void TrackPanel::build(Track track, Point position, Form form) {
    track_ = track;
    form_ = form;
    setPosition(position);
    update();
}

void TrackPanel::update() {
    constexpr double textX = 116;
    constexpr double upperY = -24;
    constexpr double lowerY = 24;
    const auto standing = martialTracks::standingOf(track_);
    const std::string name = martialTracks::nameOf(track_);
    const bool isLarge = form_ == Form::popup;

    // Without this, each further call would pile a second set of labels on the first.
    removeChildren();
    const auto icon = fmt::format("assets/unpack/icon/icon_{}.png", iconNames.at(static_cast<std::size_t>(track_)));
    display::newImage(this, icon, {54, 0})->setScale(isLarge ? 1.1 : 1);
    std::vector<Object> line{addLabel(this, {}, name, 26, headingColor),
                             addLabel(this, {}, fmt::format("LV.{}", standing.level), 21, shortColor),
                             addLabel(this, {}, fmt::format("统率:+{}", standing.leadership), 21)};
    if (isLarge) {
        const std::string next = standing.next ? fmt::format("(下一级: +{})", standing.next->Leadership) : "已满级";
        line.push_back(addLabel(this, {}, next, 19, enoughColor));
    }
    // The labels were made without a position and get their places here, since each one's place
    // depends on the width of those before it.
    lineUp(line, {textX, upperY}, 0, isLarge ? 9 : 22);

    // Tested before the gauge: a capped track shows the hint in place of the experience bar,
    // whatever its row holds.
    if (standing.isCapped) {
        addLabel(this, {textX, lowerY}, name + "等级已达上限,请提升城主等级", 22, shortColor);
        return;
    }
    addLabel(this, {textX, lowerY}, "经验:", 21);
    const auto gauge = display::make<roleParts::Gauge>(this, Point{textX + 62, lowerY}, 8, "bar_blue");
    // Without a row there is no NeedExp to measure against, and the return keeps the next line
    // from reading an empty row.
    if (!standing.row) return gauge->showFull("已满级");
    gauge->show(standing.exp, standing.row->NeedExp, fmt::format("{}/{}", standing.exp, standing.row->NeedExp));
}

void showExpTable(Track track) {
    constexpr double tierX = 190;
    constexpr double expX = 450;
    // Every track but wudao takes the badao texts, so pass only one of these two.
    const TableTexts& texts = track == Track::wudao ? wudaoTexts : badaoTexts;
    const Group content =
        gameUiMod::showBubblePopup({.height = 860, .title = texts.title, .titlePadding = 0})->content();
    display::make<TrackPanel>(content, track, Point{52, 285}, TrackPanel::Form::popup);
    addCaption(content, {HALF_W, 374}, texts.header, 24, headingColor);

    double y = 422;
    addStripe(content, y, 0.35);
    addCaption(content, {tierX, y}, texts.tierColumn, 22, headingColor);
    addCaption(content, {expX, y}, "经验获得", 22, headingColor);
    // Stands for the heading's stripe. It flips before each test, so the first row at 468 stays
    // plain and the second at 514 is shaded.
    bool isShaded = true;
    for (const auto& line : martialTracks::expTable(track)) {
        y += 46;
        isShaded = !isShaded;
        if (isShaded) addStripe(content, y, 0.12);
        addCaption(content, {tierX, y}, fmt::format("{}阶侍卫", line.tier), 22);
        std::vector<Object> amount{addLabel(content, {}, line.exp, 22)};
        // The bonus is a label of its own because its colour differs from the amount's; a bonus of
        // 0 is left out.
        if (line.bonus > 0) amount.push_back(addLabel(content, {}, fmt::format(" + {}", line.bonus), 22, 16));
        lineUp(amount, {expX, y}, 0.5, 0);
    }
    addCaption(content, {HALF_W, 945}, texts.footer, 20, shortColor);
}

}  // namespace roleDetailDialog
