#pragma once

#include <string>
#include <string_view>

/// The cipher that the servers speak. It authenticates nothing: use crypto::seal for anything new.
namespace rc4 {

/// Enciphers or deciphers from the start of the keystream. Without a key the data pass unchanged.
std::string crypt(std::string_view key, std::string_view data);

}  // namespace rc4
