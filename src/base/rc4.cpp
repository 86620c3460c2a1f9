#include "base/rc4.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace rc4 {
namespace {

using State = std::array<std::uint8_t, 256>;

State schedule(std::string_view key) {
    State state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + static_cast<std::uint8_t>(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }
    return state;
}

}  // namespace

std::string crypt(std::string_view key, std::string_view data) {
    std::string output(data);
    if (key.empty()) return output;

    auto state = schedule(key);
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (char& byte : output) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[(state[i] + state[j]) % state.size()]);
    }
    return output;
}

}  // namespace rc4
