#pragma once

#include <cstddef>
#include <vector>

#include "core/net/netProtocol.h"

namespace mailPages {

/// A list draws each entry of a page, and the lists of chat and letters stop paging at a hundred: a page that brings
/// more keeps its newest, its last ones, which stand nearest to what is shown already.
inline constexpr std::size_t mostOfAPage = 100;

template <class Page, class Entry>
netProtocol::Callback<Page> keepingNewest(std::vector<Entry> Page::*list, netProtocol::Callback<Page> listener) {
    return [list, listener = std::move(listener)](const Page& page) {
        if (!listener) return;
        if ((page.*list).size() <= mostOfAPage) return listener(page);
        Page kept = page;
        auto& entries = kept.*list;
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(mostOfAPage));
        listener(kept);
    };
}

}  // namespace mailPages
