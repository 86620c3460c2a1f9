/*
 * Builds the full-screen celebrations for a rise in VIP level and for a rise of the lord's level,
 * and hangs both on the celebrate hooks at the end. Each one plays the sound, makes a screen, lays
 * out the fixed parts and then calls showLevelUpTitle. What follows hangs on that title: once it
 * has grown, its callback lets the privileges or the award cells appear one after another. The VIP
 * screen closes on a tap, while the lord's screen ends with a button that claims the awards.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "core/hooks.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/common/awardGain.h"
#include "game/common/celebrationParts.h"
#include "game/common/celebrations.h"
#include "game/common/model/celebrate.h"
#include "game/common/shineEffects.h"
#include "game/shop/model/vipMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"

namespace gameUiMod {
namespace {

using namespace celebration;

constexpr Point titlePlace{HALF_W, HALF_H - 190};
constexpr Point levelLinePlace{HALF_W, HALF_H - 110};
// Where each region's figure stands on the screen, and where the centre of its mask lies.
constexpr std::array<Point, 8> rolePlaces{
    {{356, 543}, {403, 514}, {357, 600}, {391, 566}, {243.5, 584}, {425, 561}, {340, 600}, {320, 590}}};
constexpr Point roleMaskCentre{HALF_W, HALF_H + 200};

/// The title that both celebrations grow in, and their stars, which go just above the mask so as to hide no figure.
void showLevelUpTitle(const Group& screen, std::function<void()> onGrown) {
    // The sweep and the caller's next step both start from the end of the growth, so nothing that
    // onGrown reveals competes with the title while it is still growing.
    const auto title = addShineTitle(screen, titlePlace, {"text", 1, "lvup_text"});
    screen->insertAt(1, addStarField(screen));
    growIn(title, 800ms, [title, onGrown = std::move(onGrown)] {
        title->startSweep();
        onGrown();
    });
}

// Shows one privilege: first the icon with its "new" mark, then the two lines of text once the
// icon has grown. The key comes by value because it is lowered here for the icon's name; the
// caller's spelling stays as it was.
void revealPrivilege(const Group& list, double y, std::string key, const std::string& description) {
    constexpr double iconX = 80;
    constexpr double textX = 150;
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto icon = headMod::newNamedIcon({.parent = list, .x = iconX, .y = y, .icontype = "vip", .itemKey = key});
    imageMod::create(list, "other", 1, "vip_new", {iconX - 38, y - 38})->setScale(1.1);

    // Only the first semicolon splits: "Build queue;+1" gives the label "Build queue" and the
    // value "+1". Without a semicolon the whole description becomes the label and the value stays
    // empty.
    const auto split = description.find(';');
    const std::string label = description.substr(0, split);
    const std::string value = split == std::string::npos ? "" : description.substr(split + 1);
    growIn(icon, 100ms, [list, y, label, value] {
        uiMod::plainText({.parent = list, .x = textX, .y = y - 18, .str = label, .color = 14, .anchor = Anchor::left});
        uiMod::strokeText(
            {.parent = list, .x = textX, .y = y + 18, .str = value, .color1 = 6, .color2 = 12, .anchor = Anchor::left});
    });
}

// Reveals the rights gained between the two levels, one row after another. From the highest level
// there is nothing further to gain, so the list stays empty.
void revealPrivileges(const Group& list, int oldLevel, int newLevel) {
    if (oldLevel >= vipMod::maxLevel) return;
    int row = 0;
    for (const std::string& key : vipMod::getNextVipLvRightName(oldLevel, newLevel)) {
        const auto text = vipMod::getVipPrivilegeDesc(key, newLevel);
        // A hidden privilege is passed over before row is raised, so it leaves neither a gap in
        // the list nor a pause in the rhythm.
        if (!text.isShown()) continue;
        // The third row shown has row 2: it starts after 100 ms at y = 60 + 240 = 300. The lambda
        // copies key and text, since both are gone by the time it runs.
        timer::after(list, 50ms * row, [=] { revealPrivilege(list, 60 + 120 * row, key, text.description); });
        ++row;
    }
}

}  // namespace

Group showVipUpgradeEffect(std::optional<int> oldLevel, std::optional<int> newLevel) {
    const int to = newLevel.value_or(runtime::data::Role.VipLv);
    // Without an old level the rise counts as a single step. Raising the level to at least 1 first
    // keeps the result from falling below 0: level 5 gives 4, and level 0 gives 0.
    const int from = oldLevel.value_or(std::max(to, 1) - 1);
    // The setting is in seconds for each level gained. With 86400 and a rise from 3 to 5 this is
    // 86400 * 2 / 3600 = 48 hours. The product is formed in 64 bits, and the division comes last,
    // so only the final result loses a fraction of an hour.
    const auto hours =
        std::int64_t{getSettingMod::getEnvCfg("VipUpgradeAwardTime", 0)} * (std::int64_t{to} - from) / 3600;

    musicMod::play(sounds::celebration);
    const Screen screen = newScreen();
    createRayLine(screen, {HALF_W, HALF_H - 250});
    addAwardLight(screen, {HALF_W, HALF_H - 320}, 2.2);
    imageMod::create(screen, "text", 1, "vip_lvup", {HALF_W, HALF_H - 280});
    addLevelLine({.parent = screen,
                  .position = levelLinePlace,
                  .oldLevel = from,
                  .newLevel = to,
                  .word = "vip",
                  .digitSet = "num_vip",
                  .step = 18});
    uiMod::plainText({.parent = screen,
                      .x = HALF_W,
                      .y = HALF_H - 20,
                      .str = fmt::format("获得{}小时特权时间", hours),
                      .size = 26,
                      .color = 16,
                      .isBold = true});
    imageMod::create(screen, "text", 1, "vip_next_new_right", {HALF_W, HALF_H + 100});
    const auto list = widget::newScrollView({.parent = screen,
                                             .x = HALF_W,
                                             .y = HALF_H + 330,
                                             .width = 400,
                                             .height = 400,
                                             .topPadding = 10,
                                             .bottomPadding = 10,
                                             .horizontalScrollDisabled = true});
    showLevelUpTitle(screen, [list, from, to] { revealPrivileges(list->content(), from, to); });
    // The mask and the list both get the listener, because the list covers part of the screen and
    // a tap there should close it too. They get it 10 ms after the screen is built, not at once.
    timer::after(screen, 10ms, [screen, list] {
        for (const Object& area : {screen->mask, Object(list)}) area->onTap([screen] { screen->close(); });
    });
    return screen;
}

Group showRoleUpgradeEffect(const RoleUpgradeOptions& options) {
    musicMod::play(sounds::celebration);
    const Screen screen = newScreen();
    // Sects count from 1 and the array from 0, so sect 3 takes the entry {357, 600}. A sect
    // outside 1 to 8 makes at() throw.
    const Point place = rolePlaces.at(lordSect() - 1);
    // The mask's centre is passed relative to the figure. Subtracting the figure's place keeps the
    // mask at the same point of the screen for every sect.
    growIn(addMaskedFigure(screen, place, roleMaskCentre - place), 800ms);
    addLevelLine({.parent = screen, .position = levelLinePlace, .oldLevel = options.lv, .newLevel = options.nextLv});
    addGainText(screen, {HALF_W - 200, HALF_H - 45}, fmt::format("战斗力: +{}", options.fightPower));
    addGainText(screen, {HALF_W + 60, HALF_H - 45}, fmt::format("天赋点: +{}", options.skillPoint));

    const Awards& awards = options.itemList;
    // With more than three awards the cells start 100 higher, which leaves room below for further
    // rows above the button.
    const auto cells = addAwardCells(screen, awards, awards, {140, HALF_H + (awards.size() > 3 ? 70 : 170)});
    // Copies the awards and the listener, because options is only a reference and the button is
    // pressed long after this function has returned.
    const auto claim = [screen, awards, listener = options.listener] {
        screen->close([&] { showNewGettAwardEffect({.itemList = awards}); }, listener);
    };
    // Passed to revealCells as its last step, so that the button is not there from the start.
    const auto offerClaim = [screen, claim] {
        myWidget::textButton(
            {.parent = screen, .x = HALF_W, .y = HALF_H + 450, .text = "领取奖励", .onRelease = claim});
    };
    showLevelUpTitle(screen, [cells, offerClaim] { revealCells(cells, 100ms, offerClaim); });
    return screen;
}

}  // namespace gameUiMod

// The hooks drop the returned screens, which then live by themselves. The VIP hook passes both
// levels, so the fallbacks for absent levels serve only direct callers.
const hookWiring::Answer answer{[] {
    celebrate::roleLevel = [](celebrate::RoleUpgradeOptions options) { gameUiMod::showRoleUpgradeEffect(options); };
    celebrate::vipLevel = [](int oldLevel, int newLevel) { gameUiMod::showVipUpgradeEffect(oldLevel, newLevel); };
}};
