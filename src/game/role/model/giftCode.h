#pragma once

#include <string>

namespace giftCode {

/// Sends the code, unless it is blank, and hands out and shows what it brings.
void redeem(const std::string& typed);

}  // namespace giftCode
