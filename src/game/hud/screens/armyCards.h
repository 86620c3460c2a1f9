#pragma once

#include "game/rules/formation.h"
#include "game/rules/marchRecords.h"
#include "platform/text.h"

/// What the screens of incoming marches and garrisons have in common.
namespace armyCards {

/// The full-screen backing, with a title from the "text" sheet.
void addBoard(const Group& scene, std::string_view title);
/// A left-aligned text for paper.
Text addLine(const Group& card, Point left, std::string text, int colorId = 10, double size = 22);
/// Three lines, of which `left` starts the middle one: the owner, the army's power and its number of guards.
void addSummary(const Group& card, Point left, const std::string& owner, const Formation& army);

}  // namespace armyCards
