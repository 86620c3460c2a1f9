#pragma once

#include <optional>

#include "game/contest/model/contestReplies.h"
#include "platform/display.h"

namespace pvpUi {

/// How a notice is written: in the list, as the map's one-line banner, or as a buff's short popup.
enum class NoticeStyle { list = 1, banner = 2, buffTip = 3 };

/// The runs of a notice and their palette colours; empty for a type without text.
struct NoticeRuns {
    std::vector<std::string> texts;
    std::vector<int> colors;
};
NoticeRuns noticeRuns(const ContestNotice& notice, NoticeStyle style);

/// One line of coloured text, or nothing for an event type without text.
Group createHegemonyNoticeText(const Group& parent, const ContestNotice& notice, NoticeStyle style = NoticeStyle::list,
                               Point position = {});

/// The list of participants, which draws no rows.
void joinListBox();

}  // namespace pvpUi
