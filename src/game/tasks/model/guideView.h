#pragma once

#include <functional>
#include <vector>

#include "core/hooks.h"
#include "game/tasks/model/guideSteps.h"

/// What the guides ask the screen to show: the advisor's box, and the mask that points at a target.
namespace guideView {

/// Speaks the lines; `done` runs after the last. In pointing mode the last line does not wait: `done` runs at once.
inline Hook<void(std::vector<guideSteps::Line> lines, std::function<void()> done, bool isPointing)> speak;
/// Masks all but the step's rectangle; `tapped` runs on a tap inside it, which goes on to what lies beneath.
inline Hook<void(guideSteps::Step step, std::function<void()> tapped)> point;
/// Takes the guide's layer away.
inline Hook<void()> remove;

}  // namespace guideView
