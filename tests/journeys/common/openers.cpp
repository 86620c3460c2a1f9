/*
 * Shows the shared icons, widgets, award boxes and effects on demand, each under a name in the
 * table at the end. Two entries lay out whole sheets of samples on a dark page, and the rest call
 * one effect or dialog. Some take awards, levels or positions from the parameters, while others
 * use fixed sample numbers, so they look the same on each run. Widgets drawn on a page go away
 * with it; effects called without a parent are not tied to one.
 */
#include "tools/drive/openers.h"
#include "core/globals.h"
#include "game/common/awardBox.h"
#include "game/common/awardGain.h"
#include "game/common/celebrations.h"
#include "game/common/convertMod.h"
#include "game/common/drinkEffects.h"
#include "game/common/gainEffects.h"
#include "game/common/headCards.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "ui/widgets/maskLayer.h"

namespace {

using namespace gameUiMod;
using namespace gameUiMod2;
using drive::Opener;

Awards awardsOf(const Value& params) {
    return record::read<Awards>(params["awards"]);
}

/// A dark page that a tap removes.
Group newPage() {
    const Group page = display::newGroup(globalGroup());
    // The mask's tap removes the page rather than the mask, so what was drawn on the page goes
    // too.
    uiMod::createMaskLayer({.parent = page, .alpha = 0.9})->onTap([page] { page->removeSelf(); });
    return page;
}

// Lays the samples out so that they can be compared at a glance: small icons in two rows, at y 70
// and 210, with columns 125 apart from x 70 to 570, then cards, portraits and badges below. A new
// small icon should keep to that grid.
void showHeads(const Value&) {
    using namespace headMod;
    using enum enums::goodsType;
    const Group page = newPage();
    newItemIcon({.parent = page, .x = 70, .y = 70, .itemType = WOOD, .count = 1'250'000});
    // Here the caption is given as text, with its colouring switched on; the pet pieces further
    // along give a count and showNeedNum instead.
    newItemIcon(
        {.parent = page, .x = 195, .y = 70, .itemType = PIECES, .itemId = 1, .addText = "3/5", .isAddTextColor = true});
    newItemIcon({.parent = page, .x = 320, .y = 70, .itemType = SPEED_ITEM, .itemId = 2, .addText = "限购 1/1"});
    newItemIcon(
        {.parent = page, .x = 445, .y = 70, .itemType = PET_PIECES, .itemId = 9, .count = 4, .showNeedNum = true});
    newDiscipleIcon({.parent = page, .x = 570, .y = 70, .discipleType = 43, .count = 1200});
    newNamedIcon({.parent = page, .x = 70, .y = 210, .icontype = "tech", .itemId = 1, .itemLv = 3});
    newPetIcon({.parent = page, .x = 195, .y = 210, .beastType = 4, .beastQuality = 3, .level = 12, .rank = 7});
    newItemIcon({.parent = page, .x = 320, .y = 210, .itemType = PERSONALSKILL, .itemId = 1001});
    newDailyTaskIcon(page, 3, {445, 210});
    newRoleHead({.parent = page, .x = 570, .y = 210, .masterId = 3, .level = 25});
    // The health strip is narrowed on the card that newBattleCard returns, so this also exercises
    // changing a card after it is built.
    newBattleCard({.parent = page, .x = 110, .y = 420, .discipleType = 19, .star = 3})->changeHpStrip({.xScale = 0.6});
    newPetCard(
        {.parent = page, .x = 330, .y = 420, .beastType = 4, .beastQuality = 3, .level = 12, .rank = 8, .class_ = 3});
    newPetSprite(page, 11, {535, 420});
    newRolePortrait({.parent = page, .x = 180, .y = 740, .masterId = 2, .half = true});
    // The same half portrait as its neighbour but with a scale of its own, which shows the default
    // size and 0.7 side by side.
    newRolePortrait({.parent = page, .x = 480, .y = 740, .masterId = 5, .half = true, .scaleNum = 0.7});
    newTitleBadge(page, 1, {110, 980});
    newTitleBadge(page, 100, {330, 980});
    newNpcIcon({.parent = page, .x = 550, .y = 1000, .npcId = 2, .isShowDesc = true});
}

// Puts the small widgets and a few looping or one-off effects on one page. The page can be left by
// its mask, by the first stone button or by the position link.
void showWidgets(const Value&) {
    const Group page = newPage();
    createNullViewTips(page, 28, SCREEN_CENTER, "12");
    createDialogLight(page, 180);
    createDurableStrokeText({.parent = page, .x = HALF_W, .y = 740, .current = 350, .total = 500});
    createStoneButton(
        {.parent = page, .x = 200, .y = 820, .label = "关闭", .onRelease = [page] { page->removeSelf(); }});
    // The grey button gets no release handler, so it shows the look alone.
    createStoneButton({.parent = page, .x = 440, .y = 820, .label = "灰色", .isGray = true});
    // The x and y here are arguments of the link, not its place on the page: setPosition moves it
    // to 100, 920 afterwards.
    convertMod::createSkipPos({.parent = page, .x = 123, .y = 45, .listener = [page] { page->removeSelf(); }})
        ->setPosition(100, 920);
    createAwardBoxEffect(page, {250, 180});
    createTaskEffect(page, {400, 180});
    // This call takes awards and a point but no parent, so removing the page is not what ends it.
    // The counts 1, 2 and 3 differ to tell the three goods apart.
    getAwardAnimation({{.Type = enums::goodsType::WOOD, .Count = 1},
                       {.Type = enums::goodsType::FOOD, .Count = 2},
                       {.Type = enums::goodsType::IRON, .Count = 3}},
                      {150, 420});
    homeRankBuildingParticleEffect(page, {450, 900});
}

// Pairs each name with a function that takes the parameters. Nothing below refers to the array
// again, so a new entry needs only a row here. Entries with an unnamed parameter ignore whatever
// the script passes.
const Opener openers[]{
    {"heads", showHeads},
    {"smallWidgets", showWidgets},
    {"awardBox",
     [](const Value& params) {
         // The button is shown when "noButton" reads as 0; any other number hides it.
         show_awardBox({.itemList = awardsOf(params), .btnVisible = params["noButton"].asInt() == 0});
     }},
    {"officeAwardBox",
     [](const Value& params) { showOfficeAwardBox({.itemList = awardsOf(params)}, awardsOf(params)); }},
    {"onlineAward", [](const Value&) { onlineAwardEffect(); }},
    {"roleLevelUp",
     [](const Value& params) {
         // Only the awards come from the script; the step from level 9 to 10 and its gains are
         // fixed.
         showRoleUpgradeEffect(
             {.itemList = awardsOf(params), .lv = 9, .nextLv = 10, .fightPower = 250, .skillPoint = 2});
     }},
    {"vipLevelUp", [](const Value& params) { showVipUpgradeEffect(params["from"].asInt(), params["to"].asInt()); }},
    {"recruitGain",
     [](const Value&) {
         createWudaoAddNum({.oldLevel = 4, .newLevel = 5, .fightPower = 360, .discipleType = 5, .count = 30});
     }},
    {"tiandaoLevelUp", [](const Value&) { createNewWudaoLvUp(11, 12, MartialPath::tiandao); }},
    {"cupClink", [](const Value& params) { createCupClink({.itemList = awardsOf(params)}); }},
    {"techShine",
     [](const Value&) {
         // The effect needs a group to draw in, so it gets a new dark page, which a tap then
         // removes.
         createTechShineEffect(newPage(), {HALF_W, 260.5}, {});
     }},
    {"resourceFlight",
     [](const Value&) {
         // The last of the five amounts is zero, so the sample also covers a resource with nothing
         // gained.
         showResourceAwardEffect({100, 200, 30000, 40000, 0});
     }},
    {"harvestFlight", [](const Value&) { showGetAllResHarvestEffect(); }},
    {"newSkills",
     [](const Value&) {
         showGetNewSkillEffect({{1, 2}, {2, 1}, {3, 5}});
     }},
    {"guardsCured",
     [](const Value&) {
         showCureDicipleSkillEffect({{1, 120}, {6, 45}, {11, 8}});
     }},
    {"improveBuildToast", [](const Value&) { showImproveBuildEffect(); }},
    {"reinforceToast", [](const Value&) { showDiscipleReinforceEffect(7, 50); }},
    {"nearbyMoveToast", [](const Value&) { showNearbyMoveEffect(); }},
    {"gotoBuilding", [](const Value& params) { convertMod::goto_({.position = params["position"].asInt()}); }},
    {"gotoAllianceMap", [](const Value&) { convertMod::goto_({.sceneName = "scene.allianceMap.allianceMapScene"}); }},
    {"gotoHeadquarters", [](const Value&) { convertMod::gotoAllnHeadquarters(); }},
};

}  // namespace
