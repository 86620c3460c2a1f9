#pragma once

#include <functional>
#include <string>

#include "game/mail/model/mailData.h"
#include "game/mail/sceneNames.h"
#include "platform/display.h"

namespace mailDialog {

class MailListTabObject;

struct SystemMailOptions {
    Row<SystemMailDetail> systemData;
    /// The list that opened it, which rebuilds when it closes and carries out a deletion.
    Shared<MailListTabObject> parent;
    std::string bgImgPath = "assets/unpack/bg/scene_bg_2.jpg";
    std::string titleImg = "text_title_mail_system";
    std::function<void()> closeListener;
};

/// A mail from the game: its text, then a notice or the attachments to claim.
void createMailSystemView(const SystemMailOptions& options);

/// A conversation with a player, or the alliance's.
void openConversation(const Row<MailAbstract>& mail, const Shared<MailListTabObject>& list);

}  // namespace mailDialog
