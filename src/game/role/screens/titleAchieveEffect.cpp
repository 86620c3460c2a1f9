/*
 * Plays a sound and shows a celebration screen for a gained title, with a button to keep the
 * current title and one to wear the new one. It is reached through the celebrate::title hook,
 * which the object at the end of the file fills in.
 */
#include "game/role/screens/titleAchieveEffect.h"

#include "core/hooks.h"
#include "game/common/celebrationParts.h"
#include "game/common/headCards.h"
#include "game/common/model/celebrate.h"
#include "game/common/roleParts.h"
#include "game/common/shineEffects.h"
#include "game/role/model/titleMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"

void titleMod::showTitleAchieveEffect(int id) {
    const auto title = getTcTitleFromId(id);
    if (!title) return;

    musicMod::play(sounds::celebration);
    const auto screen = celebration::newScreen();
    gameUiMod::createRoleShineEffect({.parent = screen, .x = HALF_W, .y = HALF_H - 200});
    celebration::addGleamingTitle(screen, {HALF_W, HALF_H - 160}, {"text", 1, "text_title_get"})->startSweep();

    roleParts::addSection(screen, 540, title->isSpecial() ? "特殊称号" : "成就称号");
    const auto badge = headMod::newTitleBadge(screen, id, {HALF_W, 640});
    // The badge carries its own offset, which is added to the place it was given.
    badge->translate(badge->offset.x, badge->offset.y);
    badge->setScale(1.2);
    roleParts::addSection(screen, 740, "已达成");
    uiMod::plainText({.parent = screen,
                      .x = HALF_W,
                      .y = 795,
                      .str = title->Describe,
                      .size = 26,
                      .color = roleParts::lightColor,
                      .anchor = Anchor::top,
                      .width = 450,
                      .align = Align::center});

    // Wearing the title also clears its new mark. The left button closes without this step, so a
    // declined title stays marked as new.
    const auto wear = [id] {
        setTitle(id);
        newTitleToOld(id);
    };
    myWidget::textButton(
        {.parent = screen, .x = HALF_W - 140, .y = 980, .text = "暂不更换", .isRed = true, .onRelease = [screen] {
             screen->close();
         }});
    myWidget::textButton(
        {.parent = screen, .x = HALF_W + 140, .y = 980, .text = "立即更换", .onRelease = [screen, wear] {
             screen->close(wear);
         }});
}

// The callback points celebrate::title at the function above, so code that celebrates through the
// hook need not include this screen.
const hookWiring::Answer answer{[] { celebrate::title = titleMod::showTitleAchieveEffect; }};
