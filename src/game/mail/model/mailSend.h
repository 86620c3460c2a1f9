#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/shared.h"

/// Checking and sending what the write-mail view holds.
namespace mailSend {

/// Why a field may not go as it stands, in the words the player sees: "收件人不能为空" and so on.
std::optional<std::string> refusal(const std::string& label, const std::optional<std::string>& text);

/// Sends to a player by name, or with `isAlliance` to the whole alliance. Both texts are made safe first, and the
/// body's typed emoticons become codes. The sent mail goes to the head of the list before `onSent` runs.
void send(const std::string& recipient, const std::string& body, bool isAlliance, std::function<void()> onSent);

}  // namespace mailSend

struct SystemMailDetail;
struct Award;

namespace mailSend {

/// Claims a system mail's attachment: the goods are credited and the mail, in the view and in the list, counts as
/// claimed before `onClaimed` runs with them.
void claim(const Row<SystemMailDetail>& detail, std::function<void(const std::vector<Award>&)> onClaimed);

}  // namespace mailSend
