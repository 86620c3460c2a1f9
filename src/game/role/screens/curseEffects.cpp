/*
 * Shows a curse being cast and then its outcome. `showCurse` plays the animation on one
 * celebration screen, and the sprite's listener closes that screen and hands over `tell`. A
 * failure becomes a short message, while any other result opens a second screen through
 * `showLosses`, which lists the killed disciples first and the lost resources after them.
 */
#include "game/role/screens/curseEffects.h"

#include <fmt/format.h>

#include "game/common/celebrationParts.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/roleParts.h"
#include "game/common/shineEffects.h"
#include "game/common/valueItems.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/tableLookups.h"
#include "platform/scrollView.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/toast.h"

namespace curseEnemyListDialog {
namespace {

constexpr double lineStep = 75;
constexpr double iconSize = 62;

/// The caller puts an icon at the line's origin.
Group addLoss(const Group& list, const std::string& name, std::int64_t amount) {
    // The line's place follows from the lines already in the list: the first is centred at 37.5,
    // the second at 112.5. Disciples and resources share the list, so they run on without a gap.
    const Group line = display::newGroup(list, {150, (list->numChildren() + 0.5) * lineStep});
    roleParts::addOutlined(line, {56, 0}, name);
    uiMod::setAnchor(roleParts::addOutlined(line, {370, 0}, fmt::format("-{}", amount), 24, 8), Anchor::right);
    return line;
}

void showLosses(const std::string& targetName, const CurseReply& result) {
    musicMod::play(sounds::celebration);
    const auto screen = celebration::newScreen(0.7);
    gameUiMod::createRoleShineEffect({.parent = screen, .x = HALF_W, .y = 400});
    const auto title = result.CurseEffect == CurseOutcome::strong ? "text_high_effect" : "text_curse_success";
    celebration::addGleamingTitle(screen, {HALF_W, 440}, {"text", 1, title}, {.across = 1})->startSweep();
    roleParts::addSection(screen, 560, targetName + "失去了");

    const auto list = widget::newScrollView(
        {.parent = screen, .left = 0, .top = 596, .height = 480, .horizontalScrollDisabled = true});
    for (const auto& [type, number] : result.HurtStat) {
        // Kinds without losses get no line, and the check comes before `addLoss` because that call
        // already takes up a place.
        if (number == 0) continue;
        // A type without a configuration row still shows its icon and number, with an empty name.
        const auto troop = logicMod::getDiscipleCfg(type);
        headMod::newDiscipleIcon({.parent = addLoss(list->content(), troop ? troop->Name : "", number),
                                  .discipleType = type,
                                  .width = iconSize,
                                  .height = iconSize});
    }
    for (const int type : resourceType::displayOrder) {
        // Resource types count from 1 and the reply's entries from 0, so type 3 is read from entry
        // 2.
        const std::int64_t amount = result.Resource.at(type - 1);
        if (amount > 0)
            dialogParts::addResourceIcon(addLoss(list->content(), valueItems::resourceName(type), amount), type, {},
                                         iconSize);
    }
    // The mask and the list both close the screen, so a tap on the losses works like one beside
    // them.
    screen->mask->onTap([screen] { screen->close(); });
    list->onTap([screen] { screen->close(); });
}

}  // namespace

void showCurse(const std::string& targetName, const CurseReply& result, std::function<void()> onCast) {
    const auto screen = celebration::newScreen();
    const auto words =
        animations::txtShowEffect(screen, {.text = "画个圈圈诅咒你", .size = 32, .playTime = 1200ms}, SCREEN_CENTER);
    // The words stay hidden until `play` calls back.
    words->isVisible = false;
    words->play(true, [words] { words->isVisible = true; });

    const auto spell = sprNewMod::playSprite(screen, "curse_effect", {HALF_W, HALF_H - 190}, {.loopCount = 3});
    spell->setScale(1.3);
    // Holds copies of the name and the result, since it runs after `showCurse` has returned.
    const auto tell = [targetName, result, onCast] {
        if (result.CurseEffect == CurseOutcome::failed) {
            gameUiMod::showMsgPopup("诅咒释放失败了。");
        } else {
            showLosses(targetName, result);
        }
        // Runs for a failed curse too, and as soon as the losses are on screen, not when they are
        // closed.
        onCast();
    };
    spell->listener = [screen, tell] { screen->close({}, tell); };
}

}  // namespace curseEnemyListDialog
