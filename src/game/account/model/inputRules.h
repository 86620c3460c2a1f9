#pragma once

#include <string_view>

enum class FieldId { account, password };

enum class FormatVerdict { badAccount = -3, badPassword = -2, empty = 0, passed = 2 };

namespace accountTools {

/// Whether the first e-mail address in the text ends with it.
bool checkEmail(std::string_view text);

/// An e-mail address, or 6 to 20 ASCII letters and digits.
FormatVerdict strFormatCheck(std::string_view text, FieldId id);

}  // namespace accountTools
