#pragma once

#include <string>
#include <string_view>

/// Results are lowercase hexadecimal text; hex::decode gives the raw bytes.
namespace digest {

enum class Algorithm { md5, sha1, sha256, sha384, sha512 };

std::string md5(std::string_view data);
std::string sha1(std::string_view data);
std::string sha256(std::string_view data);
std::string sha384(std::string_view data);
std::string sha512(std::string_view data);

std::string hmac(Algorithm algorithm, std::string_view key, std::string_view message);

}  // namespace digest
