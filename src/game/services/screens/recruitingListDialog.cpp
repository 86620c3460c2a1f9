/*
 * Shows the batch that a hall is recruiting, with its progress, remaining time and price to finish
 * at once. `buildContent` takes the first batch of the queue, draws it and starts a timer; `tick`
 * then refreshes the figures each second and closes the tab once the batch is over. The cards
 * above can still be paged, which changes only the header and the light, not the batch.
 */
#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/common/costDialog.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/panelParts.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/services/model/speedMod.h"
#include "game/services/screens/recruitDialog.h"
#include "game/services/screens/recruitTab.h"
#include "game/services/screens/serviceParts.h"
#include "ui/widgets/carousel.h"
#include "ui/widgets/progressBars.h"

namespace {

class RecruitsUnderWay : public RecruitTab {
public:
    // Stops the timer, which is started only if a batch was found.
    void removeTab() override { timer::cancel(countdown_); }

private:
    void buildContent() override {
        constexpr double height = 289;
        const auto& queue = logicMod::getDiscipleProduceQueue(position);
        // Only the head of the queue is shown. With an empty queue `batch_` stays null, and the
        // methods that read it are never reached.
        if (!queue.empty()) batch_ = queue.front();
        // Made before the slide view, whose listener writes to it.
        header_ = display::newGroup(this);
        myWidget::newSlideView({.parent = this,
                                .y = cardsY - height / 2,
                                .objects = makeCards(false),
                                .height = height,
                                .deltaWidth = 200,
                                .showNum = 3,
                                .maxScale = 1.1,
                                .finishListener = [this](int page) { showHeader(page); }})
            ->showPage(firstPage());
        dialogParts::addSideArrows(this, cardsY, 294);
        // Without a batch the tab ends with the cards: no header, no button and no timer.
        if (!batch_) return;
        showHeader(firstPage());
        addBatch();
        // Fills the bar, the clock and the price at once; the timer would leave them blank for the
        // first second.
        refresh();
        countdown_ = timer::every(this, 1s, [this] { tick(); });
    }

    void showHeader(int page) {
        // The slide view may report a page when there is no batch, and the header then stays
        // empty.
        if (!batch_) return;
        const auto troop = nth(troops, page, troops.front());
        header_->removeChildren();
        addTroopName(header_, troop->Name, fmt::format("({}级)", troop->UnlockLevel));
        light->isVisible = isUnlocked(*troop);
    }

    void addBatch() {
        addSeparatedHeading(this, "● 招募中");
        headMod::newDiscipleIcon(
            {.parent = this, .x = HALF_W, .y = 736, .discipleType = batch_->DiscipleType, .count = batch_->ProduceNum});
        // The name is left out if the troop has no row in the table; the icon needs only the type.
        if (const auto troop = logicMod::getDiscipleCfg(batch_->DiscipleType)) {
            dialogParts::addCaption(this, {HALF_W, 820}, troop->Name, 26, 1);
        }
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .x = HALF_W, .y = 880, .barType = 2, .barName = "bar_green", .anchor = Anchor::center});
        clock_ = serviceParts::addClock(this, {HALF_W - 56, 926}, 1);
        dialogParts::addIngot(this, {HALF_W - 28, 1026});
        price_ = dialogParts::addLabel(this, {HALF_W - 2, 1026}, "", 26, 13);
        myWidget::textButton(
            {.parent = this, .x = buttonPlace.x, .y = buttonPlace.y, .text = "加   速", .onRelease = [this] {
                 offerSpeedUp();
             }});
    }

    std::int64_t endTime() const { return common::dateToSec(batch_->EndTime); }

    // The bar shows the time passed: with 600 seconds in total and 150 left, it stands at 450 of
    // 600. The price is worked out again each time from the end time.
    void refresh() {
        const auto left = serverClock::secondsUntil(batch_->EndTime);
        const auto total = logicMod::getDiscipleProduceTime(batch_->DiscipleType, batch_->ProduceNum);
        bar_->setProgress(total - left, total);
        clock_->show(left);
        price_->setText(std::to_string(logicMod::getProduceCostGameGold(endTime())));
    }

    void tick() {
        refresh();
        // The batch is looked up by its Id, as the queue may by now hold others.
        const bool isQueued = !!findRow(logicMod::getDiscipleProduceQueue(position), &RecruitBatch::Id, batch_->Id);
        // Both conditions are needed. A batch past its end time keeps the tab open while it is
        // still in the queue, and one that has left the queue early does not close it from here.
        if (endTime() < serverClock::now() && !isQueued) close();
    }

    void offerSpeedUp() {
        // The request names the hall's position, not the batch, and closes the tab through its
        // listener.
        const speedMod::SpeedUpRequest request{.pointID = position, .listener = owned(this, [this] { close(); })};
        // The cost is computed when the dialog opens and does not follow the countdown behind it.
        gameUiMod::showCostGameGoldDialog({.costNum = logicMod::getProduceCostGameGold(endTime()),
                                           .title = "加速",
                                           .desc = "是否确认立即加速完成?",
                                           .okListener = [request] { speedMod::recruit_speed(request); },
                                           .closeListener = owned(this, [this] { close(); })});
    }

    // Null until `buildContent` finds a batch. `endTime`, `refresh`, `tick` and `offerSpeedUp`
    // dereference it unchecked, so call them only after that.
    Row<RecruitBatch> batch_;
    Group header_;
    ProgressBar bar_;
    Shared<serviceParts::Clock> clock_;
    Text price_;
    timer::Handle countdown_;
};

}  // namespace

Group recruitingListDialog::create(const Group& panel, int buildingPos, int buildingType) {
    return display::make<RecruitsUnderWay>(panel, buildingPos, buildingType);
}
