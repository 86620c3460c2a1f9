#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How long an alliance's name, short name and notices may be. Limits are settings in width units (an ASCII character
/// 1, a Chinese one 2) and are shown and compared halved, as characters.
namespace allianceNaming {

struct Limits {
    int name = 8;
    int shortName = 2;
    int notice = 60;
};
/// The halved settings, with their defaults.
Limits limits();

/// The characters a text counts: its width halved, rounded up.
int count(std::string_view text);
bool isTooLong(std::string_view text, int halvedLimit);

/// Why a typed field cannot be sent, in the words of a toast; nothing when it can. `word` names the field ("名称").
std::optional<std::string> refusal(std::string_view word, std::string_view text, int halvedLimit, bool needsText);

}  // namespace allianceNaming
