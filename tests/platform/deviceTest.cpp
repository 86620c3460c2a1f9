/*
 * Checks that the key and id are stored per documents folder, what happens to damaged files, and
 * which addresses reach the URL opener. The storage tests point the documents at a temporary
 * folder, which they remove at the end.
 */
#include "platform/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/files.h"
#include "platform/folders.h"

TEST(Device, KeepsItsKeyAndIdPerInstallation) {
    const auto folder = files::createTemporaryFolder().value();
    folders::setDocuments(folder + "/first");
    const auto key = device::storedKey();
    const auto id = device::id();
    ASSERT_TRUE(key);
    EXPECT_EQ(device::storedKey(), key);
    EXPECT_EQ(device::id(), id);
    struct stat status {};
    ASSERT_EQ(stat(folders::document("device.key").c_str(), &status), 0);
    // Only the file's owner may read or write the key.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // Another documents folder stands for another installation.
    folders::setDocuments(folder + "/second");
    EXPECT_NE(device::storedKey(), key);
    EXPECT_NE(device::id(), id);
    folders::setDocuments("");
    files::removeTree(folder);
}

TEST(Device, KeyOfTheWrongSizeIsKeptAndNotUsed) {
    const auto folder = files::createTemporaryFolder().value();
    folders::setDocuments(folder);
    files::write(folder + "/device.key", "cut short");
    files::write(folder + "/device.id", "cut short");
    EXPECT_FALSE(device::storedKey());
    // The damaged key file stays as it was found, not replaced by a new key.
    EXPECT_EQ(files::read(folder + "/device.key"), "cut short");
    // An id seals nothing, so a damaged one is made again.
    EXPECT_EQ(device::id().size(), 32u);
    EXPECT_NE(files::read(folder + "/device.id"), "cut short");
    folders::setDocuments("");
    files::removeTree(folder);
}

TEST(Device, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    device::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // Only the last passes, and it must arrive unchanged, shell characters included.
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a b", "https://example.org/?a=$(b);c"}) {
        device::openUrl(url);
    }
    // The opener refers to the local list, so it is cleared before that goes.
    device::setUrlOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/?a=$(b);c"});
}
