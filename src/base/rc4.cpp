#include "base/rc4.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace rc4 {
namespace {

/// Held in whole words, which the processor reads and writes faster than bytes; each is below 256.
using State = std::array<std::uint32_t, 256>;
constexpr std::uint32_t lastIndex = 255;

State schedule(std::string_view key) {
    State state;
    std::iota(state.begin(), state.end(), 0);
    std::uint32_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j = (j + state[i] + static_cast<std::uint8_t>(key[i % key.size()])) & lastIndex;
        std::swap(state[i], state[j]);
    }
    return state;
}

}  // namespace

std::string crypt(std::string_view key, std::string_view data) {
    std::string output(data);
    if (key.empty()) return output;

    auto state = schedule(key);
    std::uint32_t i = 0;
    std::uint32_t j = 0;
    for (char& byte : output) {
        i = (i + 1) & lastIndex;
        const std::uint32_t first = state[i];
        j = (j + first) & lastIndex;
        const std::uint32_t second = state[j];
        state[i] = second;
        state[j] = first;
        byte = static_cast<char>(byte ^ state[(first + second) & lastIndex]);
    }
    return output;
}

}  // namespace rc4
