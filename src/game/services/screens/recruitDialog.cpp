/*
 * Lets the player page through a hall's troops, choose a number and start a batch. Turning a page
 * runs `showTroop`, which clears the area under the cards and fills it for that troop: a notice if
 * it is locked, otherwise its needs and controls. The slider reports to `choose`, which keeps the
 * number in `count_` and updates the need rows and the clock; `recruit` sends that number. The
 * cards, the frame and the delayed start come from `RecruitTab`.
 */
#include "game/services/screens/recruitDialog.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "game/common/panelParts.h"
#include "game/common/roleParts.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/screens/recruitTab.h"
#include "game/services/screens/serviceParts.h"
#include "ui/media/sounds.h"
#include "ui/widgets/pageStrip.h"
#include "ui/widgets/slider.h"

namespace {

class RecruitChooser : public RecruitTab {
public:
    // The content is built a moment after the tab is shown, and only `showTroop` knows whether the
    // troop is unlocked, so the light stays off until then.
    void preShowTab() override { light->isVisible = false; }

    void removeTab() override {
        // The strip is missing if the tab goes before its content was built, or if the hall has no
        // troops.
        if (strip_) strip_->clean();
    }

private:
    // Pairs a row with its resource so that `choose` can work out the amount again for each new
    // number.
    struct NeedLine {
        int resource;
        Shared<panelParts::NeedRow> row;
    };

    void buildContent() override {
        strip_ = myWidget::newSlideView1({.parent = this,
                                          .x = HALF_W,
                                          .y = cardsY,
                                          .objects = makeCards(true),
                                          .increaseX = 180,
                                          .touchHeight = 360,
                                          .scaleList = {1, 0.8, 0.6},
                                          .alphaList = {1, 0.8, 0},
                                          .tagName = "discipleSlideTag",
                                          .listener = [this](int page) { showTroop(page); }});
        strip_->setShowPage(firstPage());
        dialogParts::addSideArrows(this, cardsY, 294);
        content_ = display::newGroup(this);
        // The first page is drawn by a direct call, once `content_` exists for `showTroop` to
        // clear.
        showTroop(firstPage());
    }

    void showTroop(int page) {
        // Pages count from 1, as in `firstPage`. The fallback to the first troop needs a non-empty
        // list, which `afterShowTab` ensures before it builds any content.
        troop_ = nth(troops, page, troops.front());
        content_->removeChildren();
        // The stored rows belong to the group just emptied, so they are dropped with it; `choose`
        // would otherwise write to rows of the previous troop.
        needs_.clear();
        light->isVisible = isUnlocked(*troop_);
        // A locked troop gets the notice and nothing else, so there is no button from which to
        // recruit it.
        if (!isUnlocked(*troop_)) {
            const auto hall = buildingMod::getBuildingCfg(type);
            const auto text = fmt::format("{}级{}解锁{}", troop_->UnlockLevel, hall ? hall->Name : "", troop_->Name);
            roleParts::addCentered(content_, {HALF_W, 800}, text, 28, panelParts::warningColor);
            return;
        }
        addTroopName(content_, troop_->Name, fmt::format("({}阶)", troop_->AbilityLevel));
        // The needs come before the controls, because setting the slider leads to `choose`, which
        // fills these rows.
        addNeeds();
        addControls();
    }

    void addNeeds() {
        addSeparatedHeading(content_, "● 需求");
        // Starts at 612 and moves down 62 before each row, so two needed resources stand at 674
        // and 736. Resources that the troop does not need take no space.
        double rowY = headingY - 4;
        for (const int resource : resourceType::displayOrder) {
            if (nth(troop_->Need, resource) == 0) continue;
            rowY += 62;
            needs_.push_back(
                {resource, panelParts::addResourceRow(
                               resource, {.parent = content_, .y = rowY, .metMark = "check", .shortMark = "fault"})});
        }
    }

    void addControls() {
        const auto hall = buildingMod::getTcBuildingLevel(type, level);
        // The slider's maximum, from the resources held and the hall's limit. Without a row for
        // the hall's level the limit is 0.
        const auto most = logicMod::howManyDiscipleCanProduce(troop_->DiscipleType, logicMod::getResValue(),
                                                              hall ? hall->SpecialCfg.ProduceLimit : 0);
        // Made before the slider, since `choose` writes to it.
        clock_ = serviceParts::addClock(content_, {recruitButtonPlace.x - 320, recruitButtonPlace.y}, 1);
        gameUiMod::createMySlider({.parent = content_,
                                   .x = HALF_W,
                                   .y = 978,
                                   .maxValue = most,
                                   .barType = 6,
                                   .showNum = true,
                                   .haveSliderTxt = true,
                                   .updateUi = [this](std::int64_t count) { choose(count); }})
            ->setCurValue(most);
        myWidget::textButton({.parent = content_,
                              .x = recruitButtonPlace.x,
                              .y = recruitButtonPlace.y,
                              .text = "招   募",
                              .isRed = true,
                              .audioIndex = sounds::recruit.index,
                              .isGray = most == 0,
                              .onRelease = [this] { recruit(); }});
    }

    /// With nothing affordable, it shows what one guard would take.
    void choose(std::int64_t count) {
        count_ = count;
        // At 0 the rows and the clock are worked out for one guard. A need of 50 reads 50 at a
        // count of 0, and 150 at a count of 3.
        const auto shown = std::max<std::int64_t>(count, 1);
        for (const auto& [resource, row] : needs_) {
            const auto amount = nth(troop_->Need, resource) * shown;
            row->amount->setText(logicMod::transNumToLong(amount));
            // Any count above 0 lies within the slider's maximum, which already allows for the
            // resources. Only at 0 is each resource tested, which shows the ones that fall short.
            row->setMet(count > 0 || logicMod::holds(resource, amount));
        }
        const auto seconds = logicMod::getDiscipleProduceTime(troop_->DiscipleType) * shown;
        clock_->show(buffMod::getBuffedTime(buffType::recruitSpeed, seconds));
    }

    void recruit() {
        // Sends the number last stored by `choose`; the tab closes from the callback.
        discipleMod::discipleRecruiting(position, troop_->DiscipleType, count_, owned(this, [this] { close(); }));
    }

    PageStrip strip_;
    Group content_;
    Ref<const DiscipleRow> troop_;
    std::vector<NeedLine> needs_;
    Shared<serviceParts::Clock> clock_;
    std::int64_t count_ = 0;
};

}  // namespace

Group recruitDialog::create(const Group& panel, int buildingPos, int buildingType) {
    // The arguments go on to the inherited `build`. Position and type are both plain ints, so the
    // compiler will not notice if they are swapped.
    return display::make<RecruitChooser>(panel, buildingPos, buildingType);
}
