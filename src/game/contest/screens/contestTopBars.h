#pragma once

#include "game/contest/screens/contestMap.h"

namespace hegemonyMainUiDialog {
/// The hegemony's bar: ranks, score and the time left.
Shared<ContestTopBarObject> create(const Group& view, const ContestMap& map, const ContestReply& reply);
/// The strip of the three tokens' counts, which the scene does not build; `updateTop` reads one count again.
class ItemStripObject : public display::GroupObject {
public:
    void build();
    void updateTop(std::string_view itemName);

private:
    std::map<std::string, Text, std::less<>> counts_;
};
Shared<ItemStripObject> createTop(const Group& parent);
}  // namespace hegemonyMainUiDialog

namespace crossRealmMainUiDialog {
/// The expedition's bar: the two servers' scores and the time left.
Shared<ContestTopBarObject> create(const Group& view, const ContestMap& map, const ContestReply& reply);
}  // namespace crossRealmMainUiDialog
