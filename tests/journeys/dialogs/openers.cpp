/*
 * Pairs names with callbacks that open common dialogs directly, each reading what it needs from a
 * Value of parameters. The listeners given to the ingot dialog end in prompts with different
 * words, so the screen tells which one ran.
 */
#include "tools/drive/openers.h"

#include "game/common/costDialog.h"
#include "game/common/discipleInfoDialog.h"
#include "game/common/donateView.h"
#include "game/common/itemSpeedBox.h"
#include "game/common/playerDialog.h"
#include "game/common/renameBox.h"
#include "game/common/sectChange.h"
#include "ui/widgets/toast.h"

namespace {

// The returned listener holds its own copy of the text, so it can run after the caller's string is
// gone.
std::function<void()> saying(std::string text) {
    return [text] { uiMod::prompt(text, uiMod::PromptTouch::canTouch); };
}

void askForIngots(const Value& params) {
    // Confirming leads on to a second dialog, which takes "bought" as its own callback; the other
    // two listeners prompt at once.
    gameUiMod::showCostGameGoldDialog({.costNum = params["costNum"].asInt(),
                                       .okListener = [] { gameUiMod::showBuyPower(saying("bought")); },
                                       .cancelListener = saying("cancelled"),
                                       .closeListener = saying("leaving"),
                                       .showInDialog = params["showInDialog"].asBool()});
}

void showPlayer(const Value& params) {
    playerCard::requestByName(params["name"].asText(),
                              [](const PlayerCard& card) { gameUiMod::showPlayerImformationDialog(card); });
}

/// The parameters are the task's design row.
void askForDonation(const Value& params) {
    // Static because donateView gets the address of the row, and a local would be gone once this
    // function returns. A later call overwrites the same row, so a pointer from an earlier call
    // then sees the new values.
    static TaskRow row;
    row = record::read<TaskRow>(params);
    gameUiMod::donateView(enums::taskBusinessType{1}, "task-9", &row);
}

void showGuard(const Value& params) {
    gameUiMod::showDiscipleInfoDialog(params["type"].asInt(), {.isHurt = params["isHurt"].asBool()});
}

const drive::Opener cost{"costDialog", askForIngots};
const drive::Opener noStamina{"noStamina", [](const Value&) { gameUiMod::showIfNoPower(); }};
const drive::Opener player{"playerCard", showPlayer};
const drive::Opener donation{"donation", askForDonation};
const drive::Opener guard{"guardDetails", showGuard};
const drive::Opener renaming{"renameBox", [](const Value&) { gameUiMod2::roleRenameBox(); }};
const drive::Opener sect{"sectChange", [](const Value&) { gameUiMod2::changeRoleImage(); }};
const drive::Opener itemSpeed{
    "itemSpeedBox", [](const Value& params) {
        gameUiMod::createItemSpeedBox({.titleText = "主城建设", .pointID = params["position"].asInt()});
    }};

}  // namespace
