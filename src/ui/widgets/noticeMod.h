#pragma once

#include <string>
#include <vector>

/// The strip of server announcements, which runs above every scene.
namespace noticeMod {

struct NoticeData {
    std::vector<std::string> ContentList;
    /// A palette id for each run.
    std::vector<int> ColorList;
    /// At 0 or less the notice runs until `clean`.
    int PlayTime = 1;
    /// 1 is urgent.
    int Priority = 0;
};

void addNoticeData(NoticeData notice);
void clean();

}  // namespace noticeMod
