#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene.h"

struct CurseReport;

/// The scenes of mail and chat.
namespace mailScenes {

struct ChatParams {
    /// The channel whose tab opens.
    int showTabId = 1;
    /// The ticker that opened the overlay, refreshed at once when it closes.
    std::function<void()> refreshTicker;
};
RECORD(ChatParams, showTabId)

inline constexpr scenes::Door<> mailbox{"scene.mailbox.mailboxScene"};
inline constexpr scenes::Door<ChatParams> chat{"scene.chat.chatScene"};

}  // namespace mailScenes

/// The view in which a letter is written, which a player's card or an alliance's member list opens.
namespace mailDialog {

struct WriteMailOptions {
    /// Empty leaves the recipient to the player.
    std::string toName;
    /// To every member of the player's alliance.
    bool isAlliance = false;
    std::string bgImgPath = "assets/unpack/bg/scene_bg_2.jpg";
    std::string titleImg = "text_title_mail_write";
    std::function<void()> closeListener;
};

/// Above everything else.
void createWriteMailView(const WriteMailOptions& options = {});

}  // namespace mailDialog

/// The report viewer's frame and the report of a curse, which other features open.
namespace reportDialog {

/// The frame for another feature's content, titled with a frame of the "text" sheet.
Group createReportDialog(std::string_view titleImg);

/// The city-cursed popup's way in: the report that 10772 answers, while no list is open.
void createBeCurseReport(std::int64_t allReportId, const CurseReport& report);

}  // namespace reportDialog
