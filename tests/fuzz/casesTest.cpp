#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/folders.h"
#include "tests/support/decoders.h"

namespace {

TEST(Decoders, SurviveTheFuzzersCases) {
    const std::string documents = files::createTemporaryFolder().value();
    folders::setDocuments(documents);
    for (const auto& [name, decode] : decoders()) {
        const std::string folder = "tests/fuzz/cases/" + name + "/";
        EXPECT_FALSE(files::list(folder).empty()) << name;
        for (const auto& file : files::list(folder))
            EXPECT_NO_THROW(decode(files::read(folder + file).value())) << file;
    }
    folders::setDocuments("");
    files::removeTree(documents);
}

}  // namespace
