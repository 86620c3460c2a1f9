// A class's four potencies, each raised a level at a time with essence.
#include <fmt/format.h>

#include "core/common/numbers.h"
#include "core/globals.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/rules/rounding.h"
#include "game/trials/model/lostSkillRequests.h"
#include "game/trials/screens/lostSkillParts.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/toast.h"

namespace potencyDialog {
namespace {

using namespace lostSkillMod;
using lostSkillParts::attributeNames;
using lostSkillParts::classNames;

// Distance between the centres of neighbouring rows. Each panel is 160 high, so 12 points stay
// free between two of them.
constexpr double rowPitch = 172;
constexpr double firstRow = 300;

// Ids run through the classes in blocks of four, with both arguments counted from 1: class 1 has
// ids 1 to 4, and class 2 at position 3 gives 4 * 1 + 3 = 7.
int potencyIdOf(int jobId, int position) {
    return 4 * (jobId - 1) + position;
}

// Builds four rows and keeps their state in `rows_`. A tap on a row's button goes to `raise`,
// whose reply stores the new level, passes new attributes to the panel underneath, redraws the row
// through `write` and ends in `announce`. Rows are addressed by position, 1 to 4, and the array by
// position - 1.
class PotencyScreenObject : public display::GroupObject {
public:
    void build(int jobId, int rank, const std::vector<Potency>& potencies, SkillAttributes panel) {
        jobId_ = jobId;
        panel_ = panel;
        // The rank decides both the level cap and how many rows are open. Of the unlocked list
        // just the size is used: with two entries, positions 1 and 2 are open and 3 and 4 are
        // locked.
        const auto [cap, unlocked] = getPotencyMaxAndList(jobId, rank);
        cap_ = cap;
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_2.jpg", .closeListener = [this] {
                 tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
             }});
        imageMod::create(this, "text", 1, "text_title_potency", {HALF_W, 28});
        // This has to come before the rows, because `write` puts the essence total into `essence_`
        // while each open row is being added.
        lostSkillParts::addEssenceLine(this, {60, 150}, essence_);
        for (int position = 1; position <= 4; ++position) {
            const int id = potencyIdOf(jobId, position);
            addRow(position, id, getPotencyLv(potencies, id), static_cast<int>(unlocked.size()) >= position);
        }
        // The screen starts a full height away and slides to 0; closing runs the same way back and
        // removes the object once the slide has ended.
        y = SCREEN_H;
        tween::to(this, {.time = 300ms, .y = 0});
    }

private:
    // What a later redraw has to reach. The caption, the panel and the unlock hint are missing
    // because nothing changes them after `addRow`.
    struct Row {
        int potencyId = 0;
        int level = 0;
        Group icon;
        Text levelText;
        Text gainName;
        Text gain;
        Text cost;
        Image costIcon;
        ImageButton button;
        Text capped;
    };

    // `jobId_` counts from 1 and must lie within the four class names, since the array access is
    // unchecked.
    std::string className() const { return classNames[static_cast<std::size_t>(jobId_ - 1)]; }

    // Creates every widget of the row first, locked or not, and then either hides the ones that
    // make no sense for a locked row or fills them in through `write`.
    void addRow(int position, int potencyId, int level, bool isUnlocked) {
        // This local `y` hides the screen's own `y`, which `build` animates. Position 4 lies at
        // 300 + 172 * 3 = 816.
        const double y = firstRow + rowPitch * (position - 1);
        auto& row = rows_[static_cast<std::size_t>(position - 1)];
        row.potencyId = potencyId;
        row.level = level;
        const std::string attribute = attributeNames[static_cast<std::size_t>(position - 1)];
        uiMod::createRegularNinePatchImage({.parent = this, .x = HALF_W, .y = y, .width = 600, .height = 160});
        row.icon = display::newGroup(this, {110, y - 10});
        headMod::newNamedIcon(
            {.parent = row.icon, .icontype = "potency", .itemId = position, .width = 122, .height = 122});
        dialogParts::addCaption(row.icon, {0, 70}, className() + attribute, 18, 11);
        row.levelText = dialogParts::addLabel(this, {200, y - 40}, "", 24, 11);
        row.gainName = dialogParts::addLabel(this, {200, y + 10}, attribute + "：", 22, 15);
        // Placed by the measured width of the attribute's name, so the name must already have its
        // text when the gain is created.
        row.gain = dialogParts::addLabel(this, {200 + row.gainName->width(), y + 10}, "", 22, 7);
        row.capped = dialogParts::addLabel(this, {400, y}, "等级已达上限", 22, 9);
        row.capped->isVisible = false;
        row.costIcon = imageMod::create(this, "other", 1, "essence_small", {450, y - 40});
        row.cost = dialogParts::addLabel(this, {470, y - 40}, "", 20, 7);
        // The handler keeps the position rather than a row reference, and `raise` looks the row up
        // again when the tap comes.
        row.button = myWidget::textButton(
            {.parent = this, .x = 500, .y = y + 20, .text = "提升", .scaleNum = 1.4, .onRelease = [this, position] {
                 raise(position);
             }});
        // A locked row returns before `write`, so its texts stay empty and its level and cost are
        // not shown. Its hint uses the position as the rank needed: the third row asks for 3
        // stars.
        if (!isUnlocked) {
            uiMod::setFillColor(row.icon);
            for (const Object& hidden : {Object(row.button), Object(row.cost), Object(row.costIcon),
                                         Object(row.levelText), Object(row.gainName), Object(row.gain)}) {
                hidden->isVisible = false;
            }
            dialogParts::addLabel(this, {200, y}, fmt::format("需要{}星{}解锁", position, className()), 22, 9);
            return;
        }
        write(position);
    }

    // Redraws one open row from its stored level and refreshes the shared essence total. It serves
    // both the first drawing and the one after a raise, so `level` must be set before the call.
    void write(int position) {
        auto& row = rows_[static_cast<std::size_t>(position - 1)];
        row.levelText->setText(fmt::format("lv{}", row.level));
        // The format drops trailing zeros, so a bonus of 12.50 reads +12.5 and one of 12.0 reads
        // +12.
        row.gain->setText(fmt::format("+{:g}", getTotalAtr(jobId_, row.potencyId, row.level)));
        essence_->setText(common::groupDigits(getEssenceNum()));
        // The price belongs to the level being bought: a row at level 4 asks for the price of
        // level 5.
        const auto price = potencyPrice(jobId_, row.potencyId, logicMod::plusOne(row.level));
        // A row counts as finished at the rank's cap, and also when no price exists for the next
        // level. The second test also protects the dereference of `price` below.
        if (row.level == cap_ || !price) {
            row.button->isVisible = false;
            row.cost->isVisible = false;
            row.costIcon->isVisible = false;
            row.capped->isVisible = true;
            return;
        }
        row.cost->setText(common::groupDigits(price->amount));
        // The tint marks a price that can't be paid; it does not detach the button's handler.
        if (!logicMod::canPay(*price)) uiMod::setFillColor(row.button);
    }

    // Sends the request and changes nothing on the screen until the reply arrives. The level shown
    // afterwards is the one in the reply, not the old one plus one.
    void raise(int position) {
        auto& row = rows_[static_cast<std::size_t>(position - 1)];
        requestUpPotency(jobId_, row.potencyId, owned(this, [this, position](const SkillReply& reply) {
                             auto& raised = rows_[static_cast<std::size_t>(position - 1)];
                             raised.level = reply.Level;
                             // Both the panel and the reply's attributes may be absent, and the
                             // level is still taken over without them. The power is read at the
                             // time of the reply.
                             if (panel_ && reply.Attribute) panel_->update(getPower(jobId_), *reply.Attribute);
                             write(position);
                             // All four potencies are paid from one stock, so a raise in one row
                             // can put the price of another out of reach. With 100 essence left
                             // after the raise, a row priced at 120 gets the tint here. Locked
                             // rows pass through too, but their buttons are hidden.
                             for (int other = 1; other <= 4; ++other) {
                                 const auto& each = rows_[static_cast<std::size_t>(other - 1)];
                                 const auto price = potencyPrice(jobId_, each.potencyId, logicMod::plusOne(each.level));
                                 if (each.button && price && !logicMod::canPay(*price)) {
                                     uiMod::setFillColor(each.button);
                                 }
                             }
                             announce(position, raised.level);
                         }));
    }

    /// "恭喜你！…提升到 lvN" over the gain of the levels below it and with it, on the message popup's own background.
    void announce(int position, int level) const {
        // Called after the reply's level has been stored, though the level is passed in and the
        // row supplies just the potency's id. For level 5 the second line compares the total bonus
        // at level 4 with that at level 5.
        const auto& row = rows_[static_cast<std::size_t>(position - 1)];
        const std::string attribute = attributeNames[static_cast<std::size_t>(position - 1)];
        auto content = display::newGroup();
        auto lead = uiMod::strokeText({.parent = content,
                                       .y = -26,
                                       .str = fmt::format("恭喜你！{}{}提升到", className(), attribute),
                                       .size = 28,
                                       .anchor = Anchor::left});
        auto reached = uiMod::strokeText({.parent = content,
                                          .y = -26,
                                          .str = fmt::format("lv{}", level),
                                          .size = 28,
                                          .color1 = 6,
                                          .anchor = Anchor::left});
        // Centres the two texts as one line around x = 0, with a gap of 8. With widths of 200 and
        // 40 the line is 248 wide, the lead starts at -124 and the level at -124 + 200 + 8 = 84,
        // ending at 124. This relies on both texts being anchored at their left edge.
        const double width = lead->width() + reached->width() + 8;
        lead->x = -width / 2;
        reached->x = lead->x + lead->width() + 8;
        uiMod::mulColorText({.parent = content,
                             .y = 24,
                             .strs = {fmt::format("{}:+{:g}", attribute, getTotalAtr(jobId_, row.potencyId, level - 1)),
                                      fmt::format("→{:g}", getTotalAtr(jobId_, row.potencyId, level))},
                             .colors = {14, 6},
                             .size = 24,
                             .anchor = Anchor::center});
        gameUiMod::showMsgPopup({.packIndex = 2, .bgName = "info_bg_1", .showGroup = content});
    }

    int jobId_ = 0;
    // The highest level that the class's present rank allows, fixed when the screen is built.
    int cap_ = 0;
    // The attributes' panel of the page underneath. It may be empty, so it is tested before use.
    SkillAttributes panel_;
    Text essence_;
    std::array<Row, 4> rows_;
};

}  // namespace

// `rank` and `potencies` are read while the screen is built; later levels come from the replies. A
// rank gained afterwards needs a new screen to show its cap and its unlocked rows.
void create(int jobId, int rank, const std::vector<Potency>& potencies, SkillAttributes panel) {
    display::make<PotencyScreenObject>(globalGroup(), jobId, rank, potencies, panel);
}

}  // namespace potencyDialog
