#pragma once

#include <functional>
#include <string>

#include "game/mail/model/mailData.h"
#include "platform/display.h"

namespace mailDialog {

class MailListTabObject;

struct WriteMailOptions {
    /// Empty leaves the recipient to the player.
    std::string toName;
    /// To every member of the player's alliance.
    bool isAlliance = false;
    std::string bgImgPath = "assets/unpack/bg/scene_bg_2.jpg";
    std::string titleImg = "text_title_mail_write";
    std::function<void()> closeListener;
};

/// The view in which a letter is written, above everything else.
void createWriteMailView(const WriteMailOptions& options = {});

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
