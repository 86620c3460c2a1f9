#include "base/random.h"

#include <random>

namespace rng {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance;
    return instance;
}

}  // namespace

void seed(std::uint64_t value) {
    generator().seed(value);
}

double fraction() {
    return static_cast<double>(generator()() >> 11) * 0x1p-53;
}

int between(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(generator()() % count));
}

double real(double low, double high) {
    return low + (high - low) * fraction();
}

}  // namespace rng
