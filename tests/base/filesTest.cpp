/*
 * Exercises the file functions on real folders: whole replacement of files, failures, leftover
 * drafts, two processes writing at once, and the check of relative paths. Each test works in a
 * temporary folder of its own, which the fixture creates before the body and removes afterwards.
 */
#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

struct Files : testing::Test {
    const std::string folder = files::createTemporaryFolder().value();

    ~Files() override { files::removeTree(folder); }
};

TEST_F(Files, WriteReplacesWholeAndCreatesFolders) {
    // The length is given because a plain literal would end at the zero byte; the shorter second
    // version also shows that no tail of the first remains.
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
    // Here a file stands where a folder would be needed, while the write above aims at an existing
    // folder. The final listing shows that neither attempt left a draft.
    EXPECT_FALSE(files::write(folder + "/taken/file/below", "2"));
    EXPECT_FALSE(files::read(folder + "/taken"));
    EXPECT_FALSE(files::read(folder + "/missing"));
    EXPECT_EQ(files::list(folder + "/missing"), Names{});
    EXPECT_EQ(files::listTree(folder), Names{"taken/file"});
}

TEST_F(Files, TheNextWriteRemovesTheDraftsOfAKilledOne) {
    ASSERT_TRUE(files::write(folder + "/a/.saving-1a2b3c", "half of it"));
    ASSERT_TRUE(files::write(folder + "/b/.saving-4d5e6f", "the other half"));
    ASSERT_TRUE(files::write(folder + "/a/save", "whole"));
    // Only the folder that is written to gets cleaned, so the draft in "b" stays until something
    // is saved there.
    EXPECT_EQ(files::listTree(folder), (Names{"a/save", "b/.saving-4d5e6f"}));
}

// Each process cleans the folder before its writes, while the other may be in the middle of one.
TEST_F(Files, ADraftIsNeverRemovedWhileItIsWritten) {
    constexpr int writes = 300;
    const auto writeMany = [&](const std::string& name) {
        int failures = 0;
        for (int round = 0; round < writes; ++round) {
            failures += !files::write(folder + "/" + name, std::string(4096, static_cast<char>('a' + round % 26)));
        }
        return failures;
    };
    const pid_t other = fork();
    // The child leaves through _exit, because a normal return would run the fixture's destructor
    // and delete the folder that the parent is still using. Its failures reach the parent as the
    // exit status.
    if (other == 0) _exit(writeMany("theirs") == 0 ? 0 : 1);
    EXPECT_EQ(writeMany("ours"), 0);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed to write";
    EXPECT_EQ(files::list(folder), (Names{"ours", "theirs"}));
}

TEST_F(Files, KnowsWhichPathsStayInside) {
    for (const char* path : {"a", "a/b..c"}) EXPECT_TRUE(files::staysInside(path)) << path;
    // Climbing out is refused even after a step inward, and so are a backslash and the empty path,
    // whereas ".." within a name, as in "a/b..c", is harmless.
    for (const char* path : {"", "/a", "..", "a/../../b", "a\\b"}) EXPECT_FALSE(files::staysInside(path)) << path;
}

}  // namespace
