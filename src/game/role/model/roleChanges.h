#pragma once

#include <functional>
#include <string>

/// The lord's name, sect and stamina, which ingots or an item change. Each credits the reply before it calls back; a
/// refusal only shows its reason.
namespace roleChanges {

/// The special items that pay for a new name and a new sect instead of ingots.
inline constexpr int renameItem = 6;
inline constexpr int sectItem = 7;

void rename(const std::string& name, bool usesItem, std::function<void()> renamed);

/// `changed` learns whether the sect has also given the lord a new head.
void changeSect(int sect, bool usesItem, std::function<void(bool newHead)> changed);

void buyStamina(std::function<void()> bought);

}  // namespace roleChanges
