#pragma once

#include "game/contest/screens/contestMap.h"

/// Accusing the holder of a manor with accusation tokens, and the older manor box that shows its accusation value.
namespace pvpUi {

/// The limit of a manor accused that many times: the next entry of the setting, or its last.
std::optional<int> accuseLimit(int beAccuseTimes);

class OldManorBoxObject;

/// Chooses the tokens to spend on the holder; the box hears the new value.
void accuseBox(const std::string& holderId, int manorId, const Shared<OldManorBoxObject>& box);
/// Whether the value is near its limit.
void accuseValueBox(int value, int limit);
/// The older box of a manor, with its accusation value and the accuse button.
void manorInfoBox_p(const ManorItem& item, const ContestMap& map);

}  // namespace pvpUi
