#include "game/account/model/inputRules.h"

#include <algorithm>
#include <optional>

namespace accountTools {
namespace {

constexpr std::size_t shortestField = 6;
constexpr std::size_t longestField = 20;

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAddressCharacter(char c) {
    return isLetterOrDigit(c) || std::string_view("_+,-.").find(c) != std::string_view::npos;
}

/// What follows the address with which the text begins; nothing when it begins with none.
std::optional<std::string_view> afterAddress(std::string_view text) {
    const auto takeWord = [&](bool (*continues)(char)) {
        if (text.empty() || !isLetterOrDigit(text.front())) return false;
        text = {std::ranges::find_if_not(text, continues), text.end()};
        return true;
    };
    const auto take = [&](char wanted) {
        if (!text.starts_with(wanted)) return false;
        text.remove_prefix(1);
        return true;
    };
    const bool isAddress = takeWord(isAddressCharacter) && take('@') && takeWord(isLetterOrDigit) && take('.') &&
                           takeWord(isAddressCharacter);
    return isAddress ? std::optional(text) : std::nullopt;
}

}  // namespace

bool checkEmail(std::string_view text) {
    for (; !text.empty(); text.remove_prefix(1)) {
        if (const auto rest = afterAddress(text)) return rest->empty();
    }
    return false;
}

FormatVerdict strFormatCheck(std::string_view text, FieldId id) {
    if (text.empty()) return FormatVerdict::empty;
    // An account name travels unescaped, so these would add fields to the request.
    if (id == FieldId::account && text.find_first_of("&=") != std::string_view::npos) return FormatVerdict::badAccount;
    if (checkEmail(text)) return FormatVerdict::passed;
    const bool hasRightLength = text.size() >= shortestField && text.size() <= longestField;
    if (hasRightLength && std::ranges::all_of(text, isLetterOrDigit)) return FormatVerdict::passed;
    return id == FieldId::account ? FormatVerdict::badAccount : FormatVerdict::badPassword;
}

}  // namespace accountTools
