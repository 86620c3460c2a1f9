#pragma once

#include <functional>

#include "core/hooks.h"
#include "game/dungeon/model/localDungeonRecords.h"
#include "game/rules/goodsRecords.h"

/// What the prologue asks of the screen. The screens of the prologue answer each.
namespace localDungeonView {

/// The unseen layer over everything that keeps every touch from the game; shown anew, or taken away.
inline Hook<void()> showMask;
inline Hook<void()> removeMask;
/// Puts the row into the speech box, making the box if there is none. A tap on the box goes to `tapSpeechBox`.
inline Hook<void(DialogRow row)> showDialogRow;
inline Hook<void()> removeSpeechBox;
/// The first portrait after this pops in after a pause; later ones at once, in any speech box.
inline Hook<void()> forgetPortraits;
/// The box of the exit's countdown, with the seconds left; and its end.
inline Hook<void(int seconds)> showCountdown;
inline Hook<void()> removeCountdown;
/// Shows the goods; `done` runs once they have all been shown.
inline Hook<void(Awards awards, std::function<void()> done)> showAwards;
/// The home city's task bar.
inline Hook<void(bool isShown)> setIsShowTaskPanel;

}  // namespace localDungeonView
