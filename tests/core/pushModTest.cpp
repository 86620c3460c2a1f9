/*
 * Plays the server on a loopback socket against the running pushMod, with the engine's clock moved
 * by hand. Each test sends packed frames or closes sockets, lets time pass, and then looks at the
 * commands that arrived, the listeners that were called or the logins that were offered. SetUp
 * ends with the client connected and its registration, command 10080, still unread.
 */
#include "core/net/pushMod.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/net/pushFrame.h"
#include "platform/tcp.h"
#include "tests/core/coreTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Plays the server's end of the channel by hand, in the development form.
class PushChannel : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        buildSettings().BUILDVER = false;
        // The port is left at zero, so the system picks a free one; getsockname must tell it
        // before the hook hands it to pushMod.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        hooks.serverAddress = [port = ntohs(address.sin_port)] { return ServerAddress{"", "127.0.0.1", port}; };
        hooks.offerRelogin = [this] { ++reloginOffers; };
        pushMod::init();
        play(100ms);
    }

    void TearDown() override {
        pushMod::clean();
        goAway();
        CoreTest::TearDown();
    }

    /// The virtual clock stands still while a connection is being made.
    void play(Millis span) {
        for (Millis played{}; played < span; played += 20ms) {
            engine::step(20ms);
            while (tcp::pending() > 0) {
                std::this_thread::yield();
                engine::step(0ms);
            }
            // The listening socket does not block: with no client waiting, the peer stays negative
            // and the next step tries again.
            if (peer_ < 0) peer_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        }
    }

    void sendBytes(const std::string& bytes) {
        ASSERT_GT(send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0);
        play(100ms);
    }

    std::vector<int> receivedCommands() const {
        char bytes[4096];
        push_connect::FrameReader reader;
        // A read that finds nothing gives -1, which counts as no bytes. Reading also consumes, so
        // each call tells only what came since the last.
        reader.append({bytes, static_cast<std::size_t>(std::max<ssize_t>(read(peer_, bytes, sizeof bytes), 0))});
        std::vector<int> commands;
        while (const auto frame = reader.next()) commands.push_back(frame->commandId);
        return commands;
    }

    // The -1 lets play() accept the client's next connection.
    void hangUp() { close(std::exchange(peer_, -1)); }

    void goAway() {
        close(std::exchange(listener_, -1));
        hangUp();
    }

    int reloginOffers = 0;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int peer_ = -1;
};

TEST_F(PushChannel, BeatsOnlyAfterEachAnswerAndRegistersAgainAfterALoss) {
    EXPECT_THAT(receivedCommands(), ElementsAre(10080));
    sendBytes(push_connect::pack(R"({"Stat": 0})", 10080));
    play(16s);
    // Sixteen seconds bring a single beat because it is left unanswered; after the answer the next
    // one comes within about five.
    EXPECT_THAT(receivedCommands(), ElementsAre(0));
    sendBytes(push_connect::pack("{}", 0));
    play(5s);
    EXPECT_THAT(receivedCommands(), ElementsAre(0));

    hangUp();
    play(200ms);
    EXPECT_THAT(receivedCommands(), ElementsAre(10080));
}

TEST_F(PushChannel, APushThatDoesNotDecodeReachesOnlyTheHooks) {
    std::vector<std::string> steps;
    hooks.afterPush = [&](int commandId, const Value&) { steps.push_back("hooks " + std::to_string(commandId)); };
    pushMod::addPushListener(10101, [&](const Value&) { steps.push_back("replaced"); });
    pushMod::addPushListener(10101, [&](const Value& push) { steps.push_back(push["Name"].asText()); });
    // Three frames travel in one send. The broken JSON of the second skips the listener but still
    // reaches the hook, and command 0 reaches neither.
    sendBytes(push_connect::pack(R"({"Name": "first"})", 10101) + push_connect::pack("{", 10101) +
              push_connect::pack("{}", 0));
    EXPECT_THAT(steps, ElementsAre("first", "hooks 10101", "hooks 10101"));
}

TEST_F(PushChannel, TheFourthLossInARowAsksForANewLogin) {
    goAway();
    play(9s);
    EXPECT_EQ(reloginOffers, 0);
    play(30s);
    EXPECT_EQ(reloginOffers, 1);
}

TEST_F(PushChannel, ARefusedRegistrationStopsEverything) {
    // Empties the socket of the first registration, so that a 10080 seen at the end could only
    // come from a new connection.
    receivedCommands();
    sendBytes(push_connect::pack(R"({"Stat": 10002})", 10080));
    EXPECT_EQ(reloginOffers, 1);
    hangUp();
    play(20s);
    EXPECT_THAT(receivedCommands(), IsEmpty());
}

}  // namespace
