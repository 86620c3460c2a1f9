#include "base/percent.h"

#include <algorithm>

#include "base/hex.h"

namespace percent {
namespace {

bool isKept(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

std::string encode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isKept(byte)) {
            encoded += static_cast<char>(byte);
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto escaped = text[i] == '%' && i + 2 < text.size() ? hex::decode(text.substr(i + 1, 2)) : std::nullopt;
        if (escaped) {
            decoded += *escaped;
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::map<std::string, std::string> decodeForm(std::string_view form) {
    std::map<std::string, std::string> fields;
    while (!form.empty()) {
        const auto field = form.substr(0, form.find('&'));
        form.remove_prefix(std::min(field.size() + 1, form.size()));
        if (field.empty()) continue;
        const auto name = field.substr(0, field.find('='));
        fields[decode(name)] = decode(field.substr(std::min(name.size() + 1, field.size())));
    }
    return fields;
}

}  // namespace percent
