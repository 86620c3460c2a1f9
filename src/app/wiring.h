#pragma once

namespace app {

/// Connects every hook that a lower layer offers to the feature that answers it, once the update step has handed the
/// game over.
void wireHooks();

/// Connects the requests of the features' models (`show`, `celebrate` and the views of a feature) to the screens that
/// answer them. Part of `wireHooks`.
void wireScreens();

}  // namespace app
