#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/tableTypes.h"
#include "platform/display.h"
#include "platform/text.h"
#include "ui/widgets/progressBars.h"

/// The pieces that the three tabs of the task overlay share.
namespace taskParts {

/// The round "?" button that opens a task's detail.
Object addDetailButton(const Group& parent, Point center, std::function<void()> onTap);

enum class BarText {
    /// "已完成" once the target is met, else "current / target".
    doneOrCount,
    /// "current/target", with the current number capped at the target.
    cappedCount,
};

/// The green bar with its outlined text on it; its origin is the middle of its left end.
ProgressBar addProgressBar(const Group& parent, Point left, std::int64_t current, std::int64_t target, BarText text,
                           int barType = 5);

/// A rule line, "● 奖励" under it, and a row of award icons with their names, `pitch` apart, from `y` down.
/// With `stripWidth`, the row scrolls sideways within that width.
void addAwardItems(const Group& parent, double y, const std::vector<AwardTriple>& awards, double pitch,
                   std::optional<double> stripWidth = {});

/// The bubble of a task's detail; `content` is laid out about the screen's centre.
void showDetail(const Group& parent, const std::string& title, const Group& content);

}  // namespace taskParts
