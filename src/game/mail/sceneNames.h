#pragma once

#include "platform/scene.h"

/// The scenes of mail and chat.
namespace mailScenes {

struct ChatParams {
    /// The channel whose tab opens.
    int showTabId = 1;
};
RECORD(ChatParams, showTabId)

inline constexpr scenes::Door<> mailbox{"scene.mailbox.mailboxScene"};
inline constexpr scenes::Door<ChatParams> chat{"scene.chat.chatScene"};

}  // namespace mailScenes
