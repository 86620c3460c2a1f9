/*
 * Shows one alliance tech with its progress and lets the player donate resources or ingots toward
 * it, one row per resource. build() creates the resource bar, the tech panel and the rows, then
 * fills them from the options it was opened with. Both kinds of donation end in afterDonation(),
 * which redraws the bar, the row used and the tech from the reply. Resource donations are sent at
 * once, while ingot donations pass through a cost dialog first. Rows are addressed by index, the
 * same index as in allianceTech::donatedResources.
 */
#include "game/alliance/screens/donateDialog.h"

#include <fmt/format.h>

#include <map>

#include "core/globals.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceTech.h"
#include "game/alliance/screens/slidePanel.h"
#include "game/common/awardGain.h"
#include "game/common/costDialog.h"
#include "game/common/headMod.h"
#include "game/rules/numberText.h"
#include "game/rules/rounding.h"
#include "platform/shapes.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/progressBars.h"

namespace donateDialog {
namespace {

// The resource type of ingots, which closes the bar at the top. The donation rows use the same
// numbering for their types.
constexpr int ingots = 6;
constexpr std::array barOrder{3, 4, 2, 5, ingots};
// The tech panel is laid out around techY, and the progress effect in DonatePanel is placed from
// it too, so both move together.
constexpr double techY = 300;
constexpr double firstRowY = 540;
constexpr double rowPitch = 150;
constexpr double rowHeight = 130;

/// Greys a button for good, under a cover that takes every touch.
void grey(const Group& button) {
    // An empty handle or a group without children is passed over.
    if (!button || button->numChildren() == 0) return;
    uiMod::setFillColor(button);
    // The cover is added last, as large as the button, so it lies over the button's own touch
    // target.
    display::newTouchArea(button, {}, {button->width(), button->height()})->swallowInput();
}

// Tells updateTech() what to do: rising may play the progress effect, heldBack keeps the donation
// buttons open, and top closes them.
enum class TechState { rising, heldBack, top };

/// The tech's icon, its level, its effects now and next, and the progress toward the next level.
class TechPanel : public display::GroupObject {
public:
    // Creates the parts with empty texts; show() has to run before the panel says anything about
    // the level.
    void build(const AllianceTechRow& tech) {
        tech_ = tech;
        headMod::newNamedIcon(
            {.parent = this, .x = 110, .y = techY - 60, .icontype = "alliance_tech", .itemId = tech.IconId});
        level_ = addLine(190, techY - 100, "");
        current_ = addLine(190, techY - 64, "");
        next_ = addLine(190, techY - 28, "");
        expIcon_ = imageMod::create(this, "icon", 1, "alliance_exp", {205, techY + 10});
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .x = 230, .y = techY + 10, .barType = 1, .barName = "bar_blue"});
        exp_ = uiMod::strokeText({.parent = this,
                                  .x = 385,
                                  .y = techY + 8,
                                  .str = "",
                                  .size = 18,
                                  .color1 = 1,
                                  .color2 = 12,
                                  .align = Align::center});
        // The waiting line, the progress bar and the top-level image occupy the same strip, so
        // show() leaves just one of them visible.
        wait_ = addLine(230, techY + 10, "");
        wait_->isVisible = false;
        top_ = imageMod::create(this, "other", 1, "top_level", {380, techY + 10});
        top_->isVisible = false;
        addLine(60, techY + 50, "说明 : " + tech.Desc);
    }

    /// Shows the level and the progress toward the next; what the level came to.
    TechState show(int level, std::int64_t exp, int allianceLevel) {
        const auto& tech = tech_;
        level_->setText(fmt::format("等级 : {}/{}", level, tech.MaxLevel));
        current_->setText("当前等级 : " + allianceTech::effectText(tech, level, level));
        // A level above the table's maximum also counts as top, so no next level is looked up for
        // it.
        const bool isTop = level >= tech.MaxLevel;
        next_->isVisible = expIcon_->isVisible = bar_->isVisible = exp_->isVisible = !isTop;
        top_->isVisible = isTop;
        if (isTop) {
            // An earlier call may have left the waiting line showing, so it is hidden before this
            // early return.
            wait_->isVisible = false;
            return TechState::top;
        }
        next_->setText("下一等级 : " + allianceTech::effectText(tech, level, logicMod::plusOne(level)));
        // The tech cannot rise until the alliance reaches the level returned here. The next
        // level's effect stays on show, but the progress just made visible is hidden again in
        // favour of the waiting line.
        if (const auto waitFor = allianceTech::heldBackBy(tech.Id, level, allianceLevel)) {
            wait_->setText(fmt::format("联盟等级lv{}后可继续升级", *waitFor));
            wait_->isVisible = true;
            expIcon_->isVisible = bar_->isVisible = exp_->isVisible = false;
            return TechState::heldBack;
        }
        wait_->isVisible = false;
        // The experience needed is stored with the level being reached: at level 4 the row for
        // level 5 is read. If there is no such row, need becomes 0.
        const auto next = allianceMod::getTcAllianceTechLevel(tech.Id, logicMod::plusOne(level));
        const auto need = next ? next->UpgradeExp : 0;
        bar_->setProgress(static_cast<double>(exp), static_cast<double>(need));
        exp_->setText(fmt::format("{}/{}", exp, need));
        return TechState::rising;
    }

private:
    // A line starting left of 100 gets a width of 520, others get 0. In this panel that singles
    // out the description at x 60 from the level lines at x 190.
    Text addLine(double x, double lineY, const std::string& text) {
        return uiMod::plainText({.parent = this,
                                 .x = x,
                                 .y = lineY,
                                 .str = text,
                                 .size = 22,
                                 .color = 1,
                                 .anchor = Anchor::left,
                                 .width = x < 100 ? 520 : 0});
    }

    AllianceTechRow tech_;
    Text level_;
    Text current_;
    Text next_;
    Text wait_;
    Image expIcon_;
    Text exp_;
    ProgressBar bar_;
    Image top_;
};

class DonatePanel : public allianceSlidePanel::PanelObject {
public:
    display::Callback<void(double)> onClosed{this};

    void build(const Options& options) {
        // The options are copied, but the close callback is moved out of the copy into onClosed,
        // so it is held in one place.
        options_ = options;
        options_.onClose = {};
        onClosed = options.onClose;
        // On closing, the caller gets back the scroll position it passed in, so it can return its
        // list to the same place.
        PanelObject::build({.bgImgPath = "assets/unpack/bg/scene_bg_5.jpg",
                            .titleImg = fmt::format("text_title_alliance_donate_{}", options.tech.Id),
                            .onClose = [this] { onClosed(options_.scrollY); }});
        display::newImageRect(this, "assets/unpack/bg/scene_tab_top_1.jpg", {SCREEN_W, 90}, {HALF_W, 105});
        addResourceBar();
        tech_ = display::make<TechPanel>(this, options_.tech);
        // The rows come before updateTech(), which greys their buttons if the tech is already at
        // its top level.
        for (std::size_t i = 0; i < allianceTech::donatedResources.size(); ++i) addRow(i);
        // No effect on opening; effects belong to a donation just made.
        updateTech(options.progress.TechLv, options.progress.TechExp, false);
    }

private:
    // Keeps the type and the parts of a row that change later, so updateRow() can rewrite them
    // without rebuilding the row.
    struct DonateRow {
        int type = 0;
        Text count;
        Text limitNote;
        Group gains;
        Text resourceGain;
        Text ingotGain;
        Group resourceButton;
        Text resourceCost;
        Group ingotButton;
        Text ingotCost;
    };

    void addResourceBar() {
        for (std::size_t i = 0; i < barOrder.size(); ++i) {
            // Five columns, 120 apart, at x 80, 200, 320, 440 and 560.
            const double x = 80 + static_cast<double>(i) * 120;
            imageMod::create(this, "other", 1, fmt::format("small_res_{}", barOrder[i]), {x, 105});
            // Stored by resource type, so redrawBar() needs no knowledge of the order on screen.
            amounts_[barOrder[i]] = uiMod::plainText(
                {.parent = this, .x = x + 22, .y = 105, .str = "", .size = 20, .color = 1, .anchor = Anchor::left});
        }
        redrawBar();
    }

    void redrawBar() {
        for (const auto& [type, text] : amounts_)
            text->setText(logicMod::transNum(static_cast<double>(allianceTech::held(type))));
    }

    void updateTech(int level, std::int64_t exp, bool withEffect) {
        const TechState state = tech_->show(level, exp, options_.allianceLevel);
        // At the top level nothing more can be given, so both buttons of each row are closed. On
        // opening this works because rows_ is already filled.
        if (state == TechState::top) {
            for (auto& row : rows_) {
                grey(row.resourceButton);
                grey(row.ingotButton);
            }
        }
        if (state == TechState::rising && withEffect) {
            sprNewMod::playSprite(this, "reputation_progressbar_effect", {385, techY + 10});
        }
    }

    void addRow(std::size_t index) {
        const int type = allianceTech::donatedResources[index];
        // Rows lie 150 apart from y 540: index 2 stands at 540 + 300 = 840. Each is 130 high,
        // which leaves a gap of 20.
        const auto row = display::newGroup(this, {HALF_W, firstRowY + static_cast<double>(index) * rowPitch});
        uiMod::createRegularNinePatchImage({.parent = row,
                                            .imgPath = "assets/unpack/box/box_alliance_main_list.png",
                                            .width = 600,
                                            .height = rowHeight,
                                            .cornerWidth = 30,
                                            .cornerHeight = 30});
        headMod::newNamedIcon({.parent = row, .x = -230, .icontype = "resource", .itemId = type});
        uiMod::strokeText({.parent = row,
                           .x = -160,
                           .y = -34,
                           .str = allianceTech::resourceName(type) + "捐献",
                           .size = 24,
                           .color1 = 2,
                           .color2 = 12,
                           .anchor = Anchor::left});
        DonateRow entry{.type = type};
        entry.count = uiMod::plainText(
            {.parent = row, .x = -40, .y = -34, .str = "", .size = 22, .color = 10, .anchor = Anchor::left});
        entry.limitNote = uiMod::plainText({.parent = row,
                                            .x = 120,
                                            .y = 10,
                                            .str = "已达本日捐献上限",
                                            .size = 22,
                                            .color = 9,
                                            .align = Align::center});
        entry.gains = display::newGroup(row, {-160, 14});
        imageMod::create(entry.gains, "icon", 1, "alliance_exp", {10, 0});
        entry.resourceGain = uiMod::plainText(
            {.parent = entry.gains, .x = 28, .str = "", .size = 20, .color = 6, .anchor = Anchor::left});
        imageMod::create(entry.gains, "icon", 1, "alliance_exp", {10, 32});
        entry.ingotGain = uiMod::plainText(
            {.parent = entry.gains, .x = 28, .y = 32, .str = "", .size = 20, .color = 6, .anchor = Anchor::left});
        // The press handler captures the index rather than the row, because rows_ may move its
        // elements as it grows. The cost text is written into entry by addCostButton().
        entry.resourceButton = addCostButton(row, {95, 14}, fmt::format("small_res_{}", type), entry.resourceCost,
                                             [this, index] { donateResource(index); });
        entry.ingotButton =
            addCostButton(row, {225, 14}, "small_res_6", entry.ingotCost, [this, index] { donateIngots(index); });
        // The row must be stored before updateRow() looks it up by index, and rows must be added
        // in order from 0 for the index to match its place.
        rows_.push_back(entry);
        // Types count from 1 and the list from 0, so type 3 reads element 2.
        const int done = type < static_cast<int>(options_.roleDonateTime.size()) + 1 && type >= 1
                             ? options_.roleDonateTime[static_cast<std::size_t>(type - 1)]
                             : 1;
        updateRow(index, done, false);
    }

    // Builds a button of icon and price over a blank text button. The price text is handed back
    // through cost, so the row can change it after each donation.
    Group addCostButton(const Group& row, Point place, const std::string& icon, Text& cost,
                        std::function<void()> press) {
        const auto button = display::newGroup(row, place);
        myWidget::textButton({.parent = button, .text = "", .scaleNum = 1, .onRelease = std::move(press)});
        imageMod::create(button, "other", 1, icon, {-30, 0});
        cost = uiMod::strokeText(
            {.parent = button, .x = 10, .str = "", .size = 20, .color1 = 1, .color2 = 12, .align = Align::center});
        return button;
    }

    void updateRow(std::size_t index, int done, bool withEffect) {
        auto& row = rows_[index];
        const int limit = allianceTech::donateLimit();
        row.count->setText(fmt::format("({}/{})", done, limit));
        // A row is full once the day's count reaches the limit: with a limit of 10, a count of 9
        // is still open and 10 is not. The note then takes the place of the gains and both
        // buttons.
        const bool isFull = limit <= done;
        uiMod::setNewFontColorId(row.count, isFull ? 7 : 10);
        row.limitNote->isVisible = isFull;
        row.gains->isVisible = row.resourceButton->isVisible = row.ingotButton->isVisible = !isFull;
        if (isFull) {
            if (withEffect) animations::apply8(row.limitNote);
            // A full row has no next donation, so the lookups of gain and price below are skipped.
            return;
        }
        // Gain and price depend on how many donations were made today, so they are read again
        // after each one. With a TechExp of 10 and a ratio of 5, the resource line shows +10 and
        // the ingot line +50.
        const auto& donation = allianceMod::getAllianceDonate(done);
        row.resourceGain->setText(fmt::format("+{}", donation.TechExp));
        row.ingotGain->setText(fmt::format("+{}", donation.TechExp * donation.GameGoldDonateRatio));
        if (withEffect) animations::apply8(row.gains);
        const auto cost = allianceTech::resourceCost(row.type, done);
        row.resourceCost->setText(logicMod::transNum(static_cast<double>(cost)));
        row.ingotCost->setText(std::to_string(donation.GameGold));
        // Closes the resource button alone; the row can still be served with ingots.
        if (!logicMod::canPay(allianceTech::resourcePrice(row.type, done))) grey(row.resourceButton);
    }

    /// A resource donation sounds as its reply comes; one of ingots sounded as its price was confirmed.
    void afterDonation(std::size_t index, const DonateReply& reply, bool withSound) {
        // The count for this row is picked from the reply by its type, again one above the list
        // position, while level and experience apply to the whole panel.
        const int type = rows_[index].type;
        const int done = type <= static_cast<int>(reply.RoleDonateTime.size())
                             ? reply.RoleDonateTime[static_cast<std::size_t>(type - 1)]
                             : 0;
        redrawBar();
        updateRow(index, done, true);
        // A reply without a level is shown as level 1, and one without experience as 0.
        updateTech(reply.TechLv.value_or(1), reply.TechExp.value_or(0), true);
        if (withSound) musicMod::play(sounds::buy);
        // The award effect plays only when the reply carries a list of awards.
        if (reply.AwardList) gameUiMod::showNewGettAwardEffect({.itemList = *reply.AwardList});
    }

    // Sent without asking for confirmation. The false marks a donation of the resource itself;
    // donateIngots() passes true for the same type.
    void donateResource(std::size_t index) {
        allianceTech::donate(
            options_.tech.Id, rows_[index].type, false,
            owned(this, [this, index](const DonateReply& reply) { afterDonation(index, reply, true); }));
    }

    void donateIngots(std::size_t index) {
        const int type = rows_[index].type;
        // The price is read back from the button, where updateRow() wrote it as plain digits. That
        // text must never be shortened or given separators as the resource price may be, or the
        // number parsed here would be wrong or the parse would throw.
        const auto cost = std::stoll(rows_[index].ingotCost->text());
        gameUiMod::showCostGameGoldDialog(
            {.costNum = cost,
             .title = "捐   献",
             .desc = "是否使用元宝捐献？",
             .okListener = owned(this,
                                 [this, index, type] {
                                     // Sent only from the confirm listener, so dismissing the
                                     // dialog donates nothing. Type and index are captured by
                                     // value, as the dialog outlives this call.
                                     allianceTech::donate(options_.tech.Id, type, true,
                                                          owned(this, [this, index](const DonateReply& reply) {
                                                              afterDonation(index, reply, false);
                                                          }));
                                 }),
             .closeListener = owned(this, [this] { removeSelf(); })});
    }

    // What the panel was opened with, less the close callback. The level and experience in it are
    // those from the opening; later values come from the replies.
    Options options_;
    std::map<int, Text> amounts_;
    Shared<TechPanel> tech_;
    std::vector<DonateRow> rows_;
};

}  // namespace

Group open(const Options& options) {
    // Hung from the global group, not from the scene that opened it. The returned handle is the
    // panel itself.
    return display::make<DonatePanel>(globalGroup(), options);
}

}  // namespace donateDialog
