#pragma once

/// The spinners of requests under way. There is one of each at most, and it shows only after 750 ms.
namespace gameUiMod {

/// Blocks every touch from the start.
void createLoadingView();
void closeLoadingView();
/// Whether a request that blocks the screen is out.
bool isLoadingShown();

/// Small, in a corner, and blocks nothing.
void createNoMaskLoadingView();
void closeNoMaskLoadingView();

}  // namespace gameUiMod
