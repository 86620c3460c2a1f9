/*
 * Builds two sliding panels, the alliance's current marches and its past battles, each filled by
 * its own request once the panel stands. The march panel has a button that opens the history. Its
 * rows count down by themselves against the server's clock, each with its own timer that ends on
 * arrival, while history rows are drawn once. Both panels hang on the global group, not on the
 * scene that opened them.
 */
#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceLists.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/screens/mapPanels.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/smallWidgets.h"
#include "game/rules/numberText.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/listShadows.h"
#include "ui/widgets/progressBars.h"

namespace allianceMapPanels {
namespace {

// Both lists start at this height, below the panel's title. History rows have a fixed height and
// gap, while march rows are stacked by their background's height.
constexpr double listTop = 150;
constexpr double historyRowHeight = 120;
constexpr double historyGap = 10;

/// "(听雨) " before a name, when the side's alliance is known.
void addSide(const Group& row, const WarSide& side, double x, Anchor anchor) {
    // The name keeps its place at y -16 whether or not the alliance line above it is drawn, so
    // both sides stay level.
    if (side.ASN) {
        uiMod::plainText(
            {.parent = row, .x = x, .y = -44, .str = "(" + *side.ASN + ")", .size = 20, .color = 13, .anchor = anchor});
    }
    uiMod::strokeText(
        {.parent = row, .x = x, .y = -16, .str = side.Name, .size = 24, .color1 = 1, .color2 = 12, .anchor = anchor});
}

// The default covers attack and would also give its icon for a march of no known kind; WarRow
// rules that case out before calling.
const char* kindIcon(allianceWar::Kind kind) {
    switch (kind) {
        case allianceWar::Kind::defence:
            return "battle_defend";
        case allianceWar::Kind::conquest:
            return "battle_conquer";
        default:
            return "battle_attack";
    }
}

/// One march: the attacker at the left with the time left, the defender at the right.
class WarRow : public display::GroupObject {
public:
    void build(const AllianceWar& war) {
        background_ = imageMod::create(this, "box", 1, "box_battle_bg");
        // Types 3 to 6 take the same two sides and march line as 1 and 2, with the bar's colour by attack or defence,
        // and the kind's icon between the sides to tell them from the plain defence and attack.
        const auto kind = allianceWar::kindOf(war.Type);
        const bool isDefence = kind == allianceWar::Kind::defence;
        addSide(this, war.AtkRole, -270, Anchor::left);
        addSide(this, war.DefRole, 270, Anchor::right);
        // Types 1 and 2 go without an icon, as does a type that kindOf cannot place.
        if (war.Type != 1 && war.Type != 2 && kind != allianceWar::Kind::none) {
            imageMod::create(this, "other", 1, kindIcon(kind), {0, -24});
        }
        label_ = uiMod::plainText(
            {.parent = this, .x = -270, .y = 22, .str = "行军中 : ", .size = 20, .color = 15, .anchor = Anchor::left});
        left_ = uiMod::plainText(
            {.parent = this, .x = -180, .y = 22, .str = "", .size = 20, .color = 8, .anchor = Anchor::left});
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .x = -270, .y = 50, .barType = 2, .barName = isDefence ? "bar_red" : "bar_green"});
        // Start and end are turned into seconds once; update then needs only the clock. The
        // march's times are taken from the attacker's side.
        end_ = common::dateToSec(war.AtkRole.ET);
        length_ = end_ - common::dateToSec(war.AtkRole.ST);
        // The first update runs at once, so the row does not stand blank for a second. A march
        // that has already arrived returns false here and never gets a timer.
        if (update()) timer_ = timer::repeatWhile(this, 1s, [this] { return update(); });
    }

    /// What the next row stands below: the background's height.
    double rowHeight() const { return background_->height(); }

private:
    /// Whether the march is still under way.
    bool update() {
        const auto remaining = end_ - serverClock::now();
        // An end of zero counts as arrived, like one that has passed. Returning false is also what
        // stops the repeating timer.
        if (end_ == 0 || remaining <= 0) {
            label_->setText("( 到达 )");
            left_->isVisible = false;
            return false;
        }
        left_->setText(logicMod::transSecond(remaining));
        // The bar shows the part already covered: 150 seconds left of a 600 second march give 1 -
        // 150 / 600 = 0.75. When the start is not before the end the bar is full, which also
        // avoids dividing by zero.
        bar_->setBarScale(length_ > 0 ? 1 - static_cast<double>(remaining) / static_cast<double>(length_) : 1);
        return true;
    }

    Image background_;
    Text label_;
    Text left_;
    ProgressBar bar_;
    std::int64_t end_ = 0;
    std::int64_t length_ = 0;
    timer::Handle timer_;
};

// The list exists before the request goes out, because the reply adds its rows straight to it.
class HistoryPanel : public allianceSlidePanel::PanelObject {
public:
    void build() {
        PanelObject::build({.bgImgPath = "assets/unpack/bg/scene_bg_5.jpg", .titleImg = "text_title_history"});
        list_ = myWidget::customScrollView({.parent = this,
                                            .left = 0,
                                            .top = listTop,
                                            .height = SCREEN_H - listTop - 40,
                                            .horizontalScrollDisabled = true});
        myWidget::addListShadows(list_);
        allianceAction::request_11112(owned(this, [this](const WarHistoryReply& reply) {
            // WarHistoryData may be absent from the reply, and the panel then simply stays without
            // rows.
            if (reply.WarHistoryData) show(*reply.WarHistoryData);
        }));
    }

private:
    // Rows are placed by their centre, so the first stands at y 60 and the next at 190 and 320, a
    // step of 120 plus the gap of 10.
    void show(const std::vector<AllianceWarRecord>& records) {
        double top = 0;
        for (const auto& record : records) {
            addRow(list_->newRow({HALF_W, top + historyRowHeight / 2}), record);
            top += historyRowHeight + historyGap;
        }
    }

    static void addRow(const Group& row, const AllianceWarRecord& record) {
        imageMod::create(row, "box", 1, "box_history_list");
        uiMod::plainText({.parent = row,
                          .x = -150,
                          .y = -16,
                          .str = "我方 : " + record.SelfName,
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
        uiMod::plainText({.parent = row,
                          .x = -150,
                          .y = 18,
                          .str = "敌方 : " + record.EnemyName,
                          .size = 22,
                          .color = 10,
                          .anchor = Anchor::left});
        // Anything but 1 is shown as a defeat.
        imageMod::create(row, "other", 1, record.IsWin == 1 ? "report_win" : "report_lose", {220, 14});
        // The time can come as a number or as text, and each form goes to its own overload of
        // simplifyShowTime.
        const std::string when = record.Time.isNumber() ? common::simplifyShowTime(record.Time.asInt())
                                                        : common::simplifyShowTime(record.Time.asText());
        // Inside the card's corner ornament, clear of its border.
        uiMod::plainText(
            {.parent = row, .x = 250, .y = -38, .str = when, .size = 18, .color = 15, .anchor = Anchor::right});
        // Indexed by the numeric value of allianceWar::Kind, so the order here must match that
        // enum: none, defence, attack, conquest. A new kind needs an entry too, since the index is
        // not checked.
        static constexpr std::array kinds{std::pair{"", ""}, std::pair{"battle_defend", "防御"},
                                          std::pair{"battle_attack", "进攻"}, std::pair{"battle_conquer", "征服"}};
        const auto& [icon, word] = kinds[static_cast<std::size_t>(allianceWar::kindOf(record.Type))];
        // The empty entry stands for no kind, and such a record ends without icon or word. This
        // has to stay the last part of the row, as whatever follows would be skipped.
        if (*icon == '\0') return;
        imageMod::create(row, "other", 1, icon, {-235, -12});
        uiMod::strokeText({.parent = row,
                           .x = -235,
                           .y = 30,
                           .str = word,
                           .size = 18,
                           .color1 = 1,
                           .color2 = 12,
                           .align = Align::center});
    }

    EffectScrollView list_;
};

// The list is made to end above the foot, where the history button stands 80 from the screen's
// bottom. Closing the panel updates the left side of the alliance map, where the war button has
// its badge.
class WarPanel : public allianceSlidePanel::PanelObject {
public:
    void build() {
        PanelObject::build({.titleImg = "text_title_battle", .onClose = [] { allianceMod::updateAllianceMapLeft(); }});
        list_ = addListOverFoot(listTop);
        myWidget::addListShadows(list_);
        myWidget::createButton({.parent = this,
                                .x = HALF_W,
                                .y = SCREEN_H - 80,
                                .defaultFile = "btn_history",
                                .overFile = "btn_history_over",
                                .onRelease = [] { openWarHistory(); }});
        allianceAction::request_11111(owned(this, [this](const WarsReply& reply) { show(reply.WarData); }));
    }

private:
    void show(const std::vector<AllianceWar>& wars) {
        // No marches leaves a notice on the panel instead of an empty list.
        if (wars.empty()) {
            gameUiMod::createNullViewTips(this, 4);
            return;
        }
        // The row's height is known only once it is built, so each is made first and then placed.
        // With backgrounds 140 high the centres fall at 70, 210 and 350, with no gap between.
        double top = 0;
        for (const auto& war : wars) {
            const auto row = display::make<WarRow>(list_->content(), war);
            row->setPosition(HALF_W - 10, top + row->rowHeight() / 2);
            // The row was built directly on the list's content, so it is handed to the list
            // explicitly, after its position is set.
            list_->insertInto(row);
            top += row->rowHeight();
        }
    }

    EffectScrollView list_;
};

}  // namespace

// Each call builds a new panel and sends its request again; an open one is not reused.
Group openWarList() {
    return display::make<WarPanel>(globalGroup());
}

// Also called by the button in WarPanel, which does not close its own panel first.
Group openWarHistory() {
    return display::make<HistoryPanel>(globalGroup());
}

}  // namespace allianceMapPanels
