#include <gtest/gtest.h>

#include "base/files.h"
#include "tests/core/coreTest.h"
#include "tests/support/decoders.h"

namespace {

// The decoders play whole roads of the game, so the core is put back afterwards.
using Decoders = CoreTest;

TEST_F(Decoders, SurviveTheFuzzersCases) {
    for (const auto& [name, decode] : decoders()) {
        const std::string folder = "tests/fuzz/cases/" + name + "/";
        EXPECT_FALSE(files::list(folder).empty()) << name;
        for (const auto& file : files::list(folder))
            EXPECT_NO_THROW(decode(files::read(folder + file).value())) << file;
    }
}

}  // namespace
