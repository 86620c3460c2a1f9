#pragma once

#include <string>
#include <vector>

#include "core/net/push.h"

/// The server's announcements, which run over the top of every screen.
namespace serverNotices {

struct NoticePush {
    std::vector<std::string> ContentList;
    /// A palette id for each run of text.
    std::vector<int> ColorList;
    /// How many times it runs across; at 0 or less, until the logout.
    int PlayTime = 1;
    /// 1 is urgent: it runs ahead of the others.
    int Priority = 0;
};
RECORD(NoticePush, ContentList, ColorList, PlayTime, Priority)

/// The same id is the world's area fetch (`worldActions::fetchArea`).
inline constexpr net::Push<NoticePush> announced{10701};

}  // namespace serverNotices
