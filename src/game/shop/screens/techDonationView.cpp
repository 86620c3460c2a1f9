/*
 * Celebrates a donation with a card for each technology that rose and a line of the bill and
 * donate gains. show() lays out the screen and hands the hidden cards to the shine effect, each
 * with a callback that starts its animation. A card then works through its fills_ one after
 * another: playFill() runs the bar and the number through one of them, and reachLevel() shows the
 * new level and starts the next. stopCount_ belongs to the number effect started last and is used
 * to stop it.
 */
#include "game/shop/screens/techDonationView.h"

#include <fmt/format.h>

#include "game/common/celebrationParts.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/shineEffects.h"
#include "game/rules/allianceTechTables.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

namespace techDonationView {
namespace {

using techDonation::Fill;

// The time in which the bar gains one hundredth of what the level needs.
constexpr Millis stepTime = 150ms;
constexpr Point iconPlace{-92, -18};
constexpr Size cardPitch{304, 166};
// The shine stands where the bag puts it; the heading, the cards and the gains follow below its title.
constexpr Point shinePlace{HALF_W, 260.5};
constexpr double headingY = 442;
constexpr double cardsTop = 480;
constexpr double gainsY = 1025;

Image addGainIcon(const Group& parent, const char* name, Point center = {}) {
    return display::newImageRect(parent, fmt::format("assets/unpack/icon/alliance/icon_alliance_{}.png", name),
                                 {40, 40}, center);
}

StrokeText addText(const Group& parent, Point left, const std::string& text, int color) {
    return uiMod::strokeText({.parent = parent,
                              .x = left.x,
                              .y = left.y,
                              .str = text,
                              .size = 22,
                              .color1 = color,
                              .color2 = 12,
                              .anchor = Anchor::left});
}

class TechCard : public display::GroupObject {
public:
    void build(const techDonation::Rise& rise) {
        const int techId = rise.after.TechId;
        // Must hold at least one fill, as front() is read below for the first level and the first
        // state of the bar.
        fills_ = techDonation::fillsOf(rise);
        imageMod::create(this, "box", 3, "box_tech_gain");
        headMod::newNamedIcon({.parent = this,
                               .x = iconPlace.x,
                               .y = iconPlace.y,
                               .icontype = "alliance_tech",
                               .itemId = techId,
                               .width = 92,
                               .height = 92});
        addText(this, {-36, -50}, allianceMod::getAllianceTech(techId).TechName, 2);
        level_ = addText(this, {-36, -19}, fmt::format("lv{}", fills_.front().level), 1);
        addGainIcon(this, "exp", {-18, 14});
        gain_ = addText(this, {6, 14}, fmt::format("+{}", techDonation::expGained(rise)), 6);
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .y = 52, .barType = 5, .barName = "bar_green", .anchor = Anchor::center});
        progress_ = uiMod::strokeProgressBarText({.parent = this, .y = 52, .size = 16});
        showExp(fills_.front(), rise.after.TechExp);
    }

    void playAllAnim() {
        animations::apply8(gain_, {.delay = 300ms, .shakeRange = 7});
        playFill(0);
    }

private:
    void release() override {
        // The number effect writes to a text of this card, so it is stopped before the card is
        // released.
        animations::notify(stopCount_);
        GroupObject::release();
    }

    void showExp(const Fill& fill, std::int64_t exp) {
        progress_->setNotChangeStr(fmt::format("/{}", fill.need));
        progress_->setText(exp);
        bar_->setProgress(static_cast<double>(fill.from), static_cast<double>(fill.need));
    }

    void playFill(std::size_t index) {
        const Fill fill = fills_.at(index);
        // Stops the count of the fill before, so that it cannot write over the number this fill
        // shows. On the first fill stopCount_ is still empty.
        animations::notify(stopCount_);
        // A fill that ends at zero has nothing to run through. It only shows an empty bar and a
        // zero, and the chain stops here, because reachLevel() is called from the timer further
        // down.
        if (fill.to == 0) {
            timer::after(this, 10ms, [this, fill] { showExp(fill, 0); });
            return;
        }
        showExp(fill, fill.from);
        // Lasts as long as all the timer steps below, so the number and the bar finish together:
        // 10 steps take 1.5 seconds.
        stopCount_ = animations::newNumEffect(progress_, {.beginNum = static_cast<double>(fill.from),
                                                          .endNum = static_cast<double>(fill.to),
                                                          .allTime = fill.steps() * stepTime});
        timer::times(this, stepTime, fill.steps(), [this, fill, index](int step) {
            const auto need = static_cast<double>(fill.need);
            // Each step adds a hundredth of need to the start. From 50 with a need of 200, step 3
            // gives 56; if the fill ends at 55, the minimum holds the bar there.
            bar_->setProgress(std::min<double>(fill.from + need * step / 100, fill.to), need);
            // Goes on only after the last step and only while another fill is left, so the bar
            // stays where the last fill ends. The test relies on steps being counted from 1.
            if (step == fill.steps() && index + 1 < fills_.size()) reachLevel(index + 1);
        });
    }

    void reachLevel(std::size_t index) {
        // Plays at the place of the technology's icon, and so over it.
        sprNewMod::playSprite(this, "wudao_lv_up_icon_effect", iconPlace, {.loopCount = 1});
        level_->setText(fmt::format("lv{}", fills_.at(index).level));
        // The level swells to one and a half times its size and shrinks back in 1.4 seconds, while
        // the next fill is already running.
        animations::chain(level_, {{.time = 1s, .scale = 1.5}, {.time = 400ms, .scale = 1}});
        playFill(index);
    }

    std::vector<Fill> fills_;
    StrokeText level_;
    StrokeText gain_;
    FractionText progress_;
    ProgressBar bar_;
    std::function<void()> stopCount_;
};

std::vector<gameUiMod::Reveal> addCards(const Group& screen, const std::vector<techDonation::Rise>& rises) {
    // Three rows are visible, from 480 down to 978, which leaves the gains at 1025 uncovered. With
    // two cards to a row, a seventh card has to be scrolled to.
    const auto list = widget::newScrollView({.parent = screen,
                                             .left = 0,
                                             .top = cardsTop,
                                             .height = 3 * cardPitch.height,
                                             .horizontalScrollDisabled = true});
    // The first centre lies half a pitch left of the middle and half a pitch down, so the two
    // columns stand evenly about HALF_W, 152 to each side.
    const uiMod::Grid grid{{HALF_W - cardPitch.width / 2, cardPitch.height / 2}, cardPitch, 2};
    std::vector<gameUiMod::Reveal> reveals;
    for (std::size_t i = 0; i < rises.size(); ++i) {
        const auto card = display::make<TechCard>(list->content(), rises[i]);
        card->setPosition(grid.at(static_cast<int>(i)));
        // Hidden until the shine effect gets to it; the callback beside it starts the animation.
        card->isVisible = false;
        reveals.push_back({card, [card] { card->playAllAnim(); }});
    }
    return reveals;
}

void addGain(const Group& screen, double x, const char* label, const char* icon, std::int64_t amount) {
    // The three parts are made without a place of their own, since the width of the amount varies;
    // lineUp() then sets them side by side about x.
    dialogParts::lineUp(
        {addText(screen, {}, label, 1), addGainIcon(screen, icon), addText(screen, {}, fmt::format("+{}", amount), 6)},
        {x, gainsY}, 0.5);
}

}  // namespace

void show(const techDonation::Result& result) {
    const auto screen = celebration::newScreen();
    screen->mask->onTap([screen] { screen->close(); });
    // Created before the headings and cards so that the shine lies behind them, although the
    // effect itself is made last.
    const Group backdrop = display::newGroup(screen);

    const auto rises = techDonation::risenTechs(result);
    // With nothing risen, two pictures take the place of the heading and the card list stays
    // empty. The shine and the gains are shown all the same.
    if (rises.empty()) {
        imageMod::create(screen, "text", 3, "text_congratulation_chengzhu", {HALF_W, 520});
        imageMod::create(screen, "text", 3, "text_tech_allmax", {HALF_W, 600});
    } else {
        imageMod::create(screen, "other", 1, "title_bg_2", {HALF_W, headingY});
        imageMod::create(screen, "text", 3, "text_expup", {HALF_W, headingY});
    }
    gameUiMod::createTechShineEffect(backdrop, shinePlace, addCards(screen, rises));
    addGain(screen, HALF_W - 140, "银票：", "role_bill", result.Bill);
    addGain(screen, HALF_W + 140, "贡献：", "donate", result.Donate);
}

}  // namespace techDonationView
