/*
 * Sets up what both recruit tabs share. `build` finds the hall's level and troops and draws the
 * frame, and `afterShowTab` later calls the derived tab's `buildContent`, which can use
 * `makeCards`, `firstPage` and the heading helpers. The order of `troops` is the order of the
 * cards and so of the page numbers.
 */
#include "game/services/screens/recruitTab.h"

#include <fmt/format.h>

#include "core/tables/getSettingMod.h"
#include "game/common/buildingPanel.h"
#include "game/common/dialogParts.h"
#include "game/common/discipleInfoDialog.h"
#include "game/common/headCards.h"
#include "game/common/roleParts.h"
#include "game/rules/buildingMod.h"
#include "game/rules/runtimeLookups.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/maskLayer.h"

using roleParts::addCentered;

namespace {

// The job is the hall's place in the configured list, counted from 1. With halls at 5, 9 and 12,
// position 9 gives job 2; a position not in the list gives 1.
int jobOfHall(int position) {
    const auto halls = getSettingMod::getEnvCfg<std::vector<int>>("RecruitBuildingPos");
    const auto found = std::ranges::find(halls, position);
    return found == halls.end() ? 1 : static_cast<int>(found - halls.begin()) + 1;
}

std::string ownedText(int discipleType) {
    const auto guards = logicMod::getDiscipleInfo(discipleType);
    return fmt::format("拥有: {}", guards ? guards->Count : 0);
}

}  // namespace

void RecruitTab::build(int hallPosition, int hallType) {
    position = hallPosition;
    type = hallType;
    const auto hall = buildingMod::getBuildingInfo(position);
    // An unknown hall counts as level 0, which leaves troops with a higher unlock level locked.
    level = hall ? hall->Level : 0;
    const int job = jobOfHall(position);
    // The loop must go by reference: `troops` keeps handles to the table's own rows, and a copy
    // would end with each pass.
    for (const auto& troop : getSetting::TcDisciple) {
        if (troop.Job == job && troop.CanProduce == 1) troops.emplace_back(&troop);
    }

    if (const auto host = panel().as<tabPanel::BuildingPanelObject>()) host->hideBgElement();
    uiMod::createTouchBlocker(this);
    display::newImageRect(this, "assets/unpack/bg/shade_bg_2.png", SCREEN_SIZE, SCREEN_CENTER);
    tabPanel::addBackButton(this, [this] { close(); });
    imageMod::tryCreate(this, {"text", 1, fmt::format("text_title_h{}", type)}, {HALF_W + 30, 44});
    addCentered(this, {HALF_W + 30, 94}, fmt::format("LV.{}", level), 26, 13);

    // Added before the cards, which come with the content, so that the beam lies behind them.
    light = display::newGroup(this, {HALF_W, cardsY});
    imageMod::create(light, "other", 1, "light_beam", {0, -30});
    imageMod::create(light, "other", 1, "light_bottom", {0, 134});
}

void RecruitTab::afterShowTab() {
    // A hall without troops builds no content. The derived tabs rely on this when they call
    // `troops.front()`.
    if (!troops.empty()) timer::after(this, 301ms, [this] { buildContent(); });
}

std::vector<Object> RecruitTab::makeCards(bool showsDismissals) {
    std::vector<Object> cards;
    for (const auto& troop : troops) {
        const int troopType = troop->DiscipleType;
        const auto card = display::newGroup(this);
        const auto picture = headMod::newBattleCard({.parent = card, .discipleType = troopType});
        if (!isUnlocked(*troop)) picture->effect = display::Effect::grayscale;
        const auto owned = addCentered(card, {0, 166}, ownedText(troopType), 22);
        // Runs when the details report a change. The text handle is captured by value because the
        // listener outlives this loop.
        const auto recount = [owned, troopType, showsDismissals] {
            if (showsDismissals) owned->setText(ownedText(troopType));
        };
        // The picture is wider than the card that it shows.
        display::newTouchArea(card, {}, {184, 264})->onTap([troopType, recount] {
            gameUiMod::showDiscipleInfoDialog(troopType, {.updateListener = recount});
        });
        cards.push_back(card);
    }
    return cards;
}

// The last unlocked troop in list order wins, so at level 5 unlock levels 1, 4 and 7 give page 2.
// If none is unlocked it is page 1.
int RecruitTab::firstPage() const {
    int page = 1;
    for (int each = 1; each <= std::ssize(troops); ++each) {
        if (isUnlocked(*troops[each - 1])) page = each;
    }
    return page;
}

void RecruitTab::addSeparatedHeading(const Group& parent, const std::string& heading) {
    imageMod::create(parent, "other", 1, "line_3", {HALF_W, headingY - 30});
    dialogParts::addLabel(parent, {36, headingY}, heading, 24, 13);
}

void RecruitTab::addTroopName(const Group& parent, const std::string& name, const std::string& note) {
    dialogParts::lineUp({addCentered(parent, {}, name, 30, 13), addCentered(parent, {}, note)}, {HALF_W, 542}, 0.5);
}

void RecruitTab::close() const {
    // Closing is left to the host panel; without one nothing happens.
    if (const auto host = panel()) host->closeListener();
}
