#pragma once

#include "platform/display.h"

/// The paged list of alliances with its search: the join list of a player without an alliance, or, as the "other
/// list", the intelligence office's view of other alliances, without ranks or applications.
/// The list's group; the operations below take it.
using AllianceList = Group;

namespace allianceListDialog {

/// Asks for the first page 300 ms later.
AllianceList create(const Group& parent, bool isOtherList = false);

/// Removes every row, stilling its flag first.
void cleanAllianceListGroup(const AllianceList& list);
/// Destroys the search field, as the panel or overlay around the list starts to go.
void removeInputField(const AllianceList& list);
/// Hides the search field, or shows it again.
void setInputDisvisible(const AllianceList& list, bool hidden);

}  // namespace allianceListDialog
