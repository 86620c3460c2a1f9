#include "base/files.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

struct Files : testing::Test {
    const std::string folder = files::createTemporaryFolder().value();

    ~Files() override { files::removeTree(folder); }
};

TEST_F(Files, WriteReplacesWholeAndCreatesFolders) {
    const std::string binary("a\0b", 3);
    ASSERT_TRUE(files::write(folder + "/x/y/save", "a much longer first version"));
    ASSERT_TRUE(files::write(folder + "/x/y/save", binary));
    ASSERT_TRUE(files::write(folder + "/empty", ""));
    EXPECT_EQ(files::read(folder + "/x/y/save"), binary);
    EXPECT_EQ(files::read(folder + "/empty"), "");
    EXPECT_EQ(files::list(folder), (Names{"empty", "x"}));
    EXPECT_EQ(files::listTree(folder), (Names{"empty", "x/y/save"}));
}

TEST_F(Files, FailuresAreReportedAndLeaveNothingBehind) {
    ASSERT_TRUE(files::write(folder + "/taken/file", "1"));
    EXPECT_FALSE(files::write(folder + "/taken", "2"));
    EXPECT_FALSE(files::write(folder + "/taken/file/below", "2"));
    EXPECT_FALSE(files::read(folder + "/taken"));
    EXPECT_FALSE(files::read(folder + "/missing"));
    EXPECT_EQ(files::list(folder + "/missing"), Names{});
    EXPECT_EQ(files::listTree(folder), Names{"taken/file"});
}

TEST_F(Files, KnowsWhichPathsStayInside) {
    for (const char* path : {"a", "a/b..c"}) EXPECT_TRUE(files::staysInside(path)) << path;
    for (const char* path : {"", "/a", "..", "a/../../b", "a\\b"}) EXPECT_FALSE(files::staysInside(path)) << path;
}

}  // namespace
