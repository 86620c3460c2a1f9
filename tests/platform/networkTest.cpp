/*
 * Tests the HTTP and TCP clients against a scripted server on the loopback interface, without a
 * second thread. Peer's sockets do not block, so one loop can advance both sides: eventually()
 * polls the HTTP client and evaluates a condition, which in turn reads from the peer or polls the
 * TCP connection. exchange() builds on this to carry one request from sending to its completion.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <utility>

#include "base/files.h"
#include "platform/http.h"
#include "platform/tcp.h"

namespace {

// The far end of one connection, on the test's own thread.
class Peer {
public:
    Peer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 1);
        // The address was bound with port 0, so the system chose a free one. It has to be asked
        // for here.
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() {
        hangUp();
        close(listener_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/path"; }

    const std::string& heard() {
        // Accepts on first use and again after hangUp(), so one Peer can serve several connections
        // in turn. If nobody has connected yet, the socket stays -1, recv() fails and the text so
        // far is returned. That text is kept across connections.
        if (socket_ < 0) socket_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        std::array<char, 1 << 16> chunk;
        for (ssize_t count = 0; (count = recv(socket_, chunk.data(), chunk.size(), 0)) > 0;) {
            heard_.append(chunk.data(), static_cast<std::size_t>(count));
        }
        return heard_;
    }

    // MSG_NOSIGNAL turns writing to a closed connection into an error instead of a signal that
    // would end the test program.
    void say(const std::string& bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    void hangUp() {
        // The socket is set to -1 as it is closed, so the destructor's second call does nothing.
        if (socket_ >= 0) close(std::exchange(socket_, -1));
    }

    int port = 0;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int socket_ = -1;
    std::string heard_;
};

// Tests the condition before waiting, so one that already holds costs no time. Gives up after 10
// s, so that a lost reply fails the test instead of hanging it.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        http::wait(1ms);
        http::poll();
    }
    return true;
}

// Answers once the request has arrived; an empty answer is none.
http::Response exchange(Peer& peer, const http::Request& request, const std::string& answer = {}) {
    std::optional<http::Response> response;
    http::send(request, [&](const http::Response& reply) { response = reply; });
    // The completion must not run inside send(): callers may still be storing the id it returns.
    EXPECT_FALSE(response);
    if (!answer.empty()) {
        // The request is read to its end before hanging up, because closing a socket with unread
        // input can reset the connection and lose the answer.
        EXPECT_TRUE(eventually([&] { return peer.heard().ends_with("\r\n\r\n" + request.body); }));
        peer.say(answer);
        peer.hangUp();
    }
    EXPECT_TRUE(eventually([&] { return response.has_value(); }));
    // The completion refers to a local variable, so a request still pending must be dropped before
    // returning.
    http::cancelAll();
    return response.value();
}

TEST(Http, PostsAndReturnsAnyStatus) {
    Peer peer;
    const auto response = exchange(
        peer,
        {.method = http::Method::post, .url = peer.url(), .headers = {{"Accept-Language", "zh-CN"}}, .body = "d=1"},
        "HTTP/1.1 500 No\r\nContent-Length: 4\r\n\r\noops");
    EXPECT_TRUE(peer.heard().starts_with("POST /path "));
    EXPECT_NE(peer.heard().find("Accept-Language: zh-CN\r\n"), std::string::npos);
    EXPECT_FALSE(response.isError);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "oops");
}

TEST(Http, FailsOnSilenceOverlongRepliesAndOtherProtocols) {
    Peer peer;
    // The reply gives no length, so the limit of 3 can be noticed only as the four bytes arrive.
    EXPECT_TRUE(exchange(peer, {.url = peer.url(), .sizeLimit = 3}, "HTTP/1.1 200 OK\r\n\r\nfour").isError);
    // The peer never accepts, but the system still completes the connection from the listen queue.
    // The request therefore waits for a reply until it times out.
    EXPECT_TRUE(exchange(peer, {.url = peer.url(), .timeout = 20ms}).isError);
    EXPECT_TRUE(exchange(peer, {.url = "file:///etc/hostname"}).isError);
    EXPECT_TRUE(exchange(peer, {.url = ""}).isError);
}

TEST(Http, SavesOnlyWholeSuccessfulDownloads) {
    const auto folder = files::createTemporaryFolder().value();
    http::Progress progress;
    const auto download = [&](const std::string& answer) {
        Peer peer;
        const auto onProgress = [&](http::Progress report) { progress = report; };
        return exchange(peer, {.url = peer.url(), .saveTo = folder + "/file", .onProgress = onProgress}, answer).saved;
    };
    EXPECT_TRUE(download("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole"));
    EXPECT_EQ(progress.received, 5);
    EXPECT_EQ(progress.expected, 5);
    // Only 3 of the 9 announced bytes arrive before the peer hangs up.
    EXPECT_FALSE(download("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"));
    EXPECT_FALSE(download("HTTP/1.1 404 No\r\nContent-Length: 2\r\n\r\nno"));
    // Neither failed download may have touched the file saved by the first.
    EXPECT_EQ(files::read(folder + "/file"), "whole");
    files::removeTree(folder);
}

TEST(Http, ACompletionMayCancelAnotherRequest) {
    http::RequestId second = 0;
    // Captures second by reference, as its id is known only after the next line.
    http::send({.url = "bad:"}, [&](const auto&) { http::cancel(second); });
    second = http::send({.url = "bad:"}, [](const auto&) { ADD_FAILURE(); });
    EXPECT_EQ(http::pending(), 2u);
    EXPECT_TRUE(eventually([] { return http::pending() == 0; }));
}

TEST(Tcp, QueuesWhatCannotLeaveAndDeliversTheLastBytes) {
    Peer peer;
    tcp::Connection connection("127.0.0.1", peer.port);
    // 8 MiB is meant to exceed what the socket buffers take at once, so the rest must wait in the
    // connection's queue, with "end" behind it.
    const std::string large(8 << 20, 'x');
    EXPECT_TRUE(connection.send(large));
    EXPECT_TRUE(connection.send("end"));
    ASSERT_TRUE(eventually([&] { return connection.poll() == tcp::State::open && peer.heard().ends_with("end"); }));
    EXPECT_EQ(peer.heard().size(), large.size() + 3);

    peer.say("bye");
    peer.hangUp();
    std::string received;
    EXPECT_TRUE(eventually([&] {
        // Receiving comes before the state check, so bytes that arrive together with the hang-up
        // are still collected.
        received += connection.receive();
        return connection.state() == tcp::State::closed;
    }));
    EXPECT_EQ(received, "bye");
    EXPECT_FALSE(connection.send("late"));
}

TEST(Tcp, AFailureToConnectClosesWithAReason) {
    // 70'000 is beyond the highest port, 65,535. Cut to 16 bits it would become 4,464, so it must
    // be refused and not shortened.
    for (const int port : {Peer().port, 0, 70'000}) {
        tcp::Connection connection("127.0.0.1", port);
        EXPECT_EQ(tcp::pending(), 1u);
        EXPECT_TRUE(eventually([&] { return connection.poll() == tcp::State::closed; }));
        EXPECT_NE(connection.error(), "");
        EXPECT_EQ(tcp::pending(), 0u);
    }
}

TEST(Http, FollowsNoRedirectOutOfTheWeb) {
    for (const std::string target : {"file:///etc/passwd", "ftp://127.0.0.1:1/", "gopher://127.0.0.1:1/"}) {
        Peer peer;
        const auto response = exchange(peer, {.url = peer.url()},
                                       "HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\n\r\n");
        EXPECT_TRUE(response.isError) << target;
        // The first letter is left out so that either case matches.
        EXPECT_NE(response.error.find("rotocol"), std::string::npos) << response.error;
        EXPECT_EQ(response.body, "");
    }
}

}  // namespace
