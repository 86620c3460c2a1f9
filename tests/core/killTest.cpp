/*
 * Forks a child that saves one rising round number into the config and the account file again and
 * again, kills it at a random moment, and checks what loads afterwards. A pipe carries each
 * finished round back, so the parent knows the last complete one. What loads must belong to that
 * round or to the one after it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/files.h"
#include "base/random.h"
#include "core/storage/gLocalConfig.h"
#include "game/account/model/localAccountFile.h"
#include "platform/folders.h"

namespace {

/// Saves round after round, and writes the number of each finished one to `report`.
[[noreturn]] void saveForEver(int round, int report) {
    while (true) {
        const std::string name = std::to_string(++round);
        gLocalConfig::data.achievement["round"]["1"].Sid = round;
        gLocalConfig::save();
        localAccountFile::setAccounts({{name, "password" + name}});
        localAccountFile::addOrder({.orderId = name});
        // The number goes out only after all three saves, so a round read from the pipe is a
        // finished one.
        if (write(report, &round, sizeof round) != sizeof round) _exit(1);
    }
}

/// The last round that is known to have finished.
int saveUntilKilled(int round) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t saver = fork();
    if (saver == 0) saveForEver(round, ends[1]);
    // The parent gives up its own copy of the writing end; while it stayed open, the draining loop
    // below would block instead of reaching the end of the pipe.
    close(ends[1]);

    if (read(ends[0], &round, sizeof round) != sizeof round) throw std::runtime_error("nothing was saved");
    std::this_thread::sleep_for(std::chrono::microseconds(rng::between(0, 15000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(ends[0], &round, sizeof round) == sizeof round) continue;
    close(ends[0]);
    return round;
}

std::vector<std::string> drafts(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& name : files::list(folder)) {
        if (name.starts_with(".saving-")) found.push_back(name);
    }
    return found;
}

// For more kills: unit_tests --gtest_filter='Saving.*' --gtest_repeat=20
TEST(Saving, AKillLeavesTheOldOrTheNewState) {
    const std::string documents = files::createTemporaryFolder().value();
    folders::setDocuments(documents);
    localAccountFile::unload();
    ASSERT_TRUE(gLocalConfig::init());

    int killsInAWrite = 0;
    // The extra step keeps the rounds of two children apart: after a reported 7 the files may
    // already hold 8, and the next child starts by saving 9.
    for (int kills = 0, round = 1; kills < 25; ++kills, ++round) {
        round = saveUntilKilled(round);
        const auto isOldOrNew = [&](const Value& found) {
            return found.asInt() == round || found.asInt() == round + 1;
        };
        localAccountFile::unload();
        ASSERT_TRUE(gLocalConfig::init()) << "taken for tampering";
        EXPECT_TRUE(isOldOrNew(gLocalConfig::data.achievement["round"]["1"].Sid));
        const auto account = localAccountFile::get().accounts.at(0);
        EXPECT_TRUE(isOldOrNew(account.name));
        EXPECT_EQ(account.password, "password" + account.name);
        EXPECT_TRUE(isOldOrNew(localAccountFile::getNocheckOrder().value().orderId));

        // A draft left behind shows that the kill struck in the middle of a write.
        killsInAWrite += !drafts(documents).empty();
        ASSERT_TRUE(files::write(folders::document("next"), ""));
        EXPECT_EQ(drafts(documents), std::vector<std::string>{}) << "the next write left a killed one's draft";
    }
    RecordProperty("killsInAWrite", killsInAWrite);

    gLocalConfig::data = {};
    localAccountFile::unload();
    folders::setDocuments("");
    files::removeTree(documents);
}

}  // namespace
