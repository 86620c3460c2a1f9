#include <cstdint>
#include <cstdlib>

#include "base/fault.h"
#include "tests/support/decoders.h"

// The variable DECODER chooses what is fuzzed: see tests/fuzz/run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto decode = decoders().at(std::getenv("DECODER"));
    decode({reinterpret_cast<const char*>(data), size});
    fault::take();
    return 0;
}
