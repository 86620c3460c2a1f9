/*
 * Runs a TCP client connection in steps that do not block. The constructor starts the look-up, on
 * a thread of its own unless the host is a numeric address. Each `poll` then carries on through
 * the addresses found until one connects, and once open sends what is queued. A failure that ends
 * the connection goes through `fail` to `close`, which gives up the socket, the queue and the
 * attempt; a closed connection never reopens.
 */
#include "platform/tcp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace tcp {
namespace {

constexpr std::size_t unsentLimit = 16 << 20;
constexpr std::size_t receiveLimit = 1 << 20;  // a call's share, so that a flood cannot hold the frame
constexpr int highestPort = 65535;

// The look-up thread leaves this count alone, so it needs no lock while all connections are used
// from one thread.
std::size_t attemptCount = 0;

// Shared with the thread that fills it, which may outlive the connection.
struct Lookup {
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses{nullptr, freeaddrinfo};
    // Set after `addresses` is written, and read before it: this order is what makes the result
    // visible to the other thread.
    std::atomic<bool> done = false;

    void resolve(const std::string& host, int port, int flags) {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = flags | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) addresses.reset(found);
    }
};

std::shared_ptr<Lookup> startLookup(const std::string& host, int port) {
    auto lookup = std::make_shared<Lookup>();
    const bool validPort = port > 0 && port <= highestPort;
    // A numeric host needs no name service, so it is resolved on the spot. A port out of range
    // counts as a finished look-up without addresses, and the next `poll` fails with "Unknown
    // address".
    if (validPort) lookup->resolve(host, port, AI_NUMERICHOST);
    if (lookup->addresses || !validPort) {
        lookup->done = true;
        return lookup;
    }
    // The thread holds copies and its own share of the look-up, because the connection may be
    // destroyed while `getaddrinfo` still runs.
    std::thread([lookup, host, port] {
        lookup->resolve(host, port, 0);
        lookup->done = true;
    }).detach();
    return lookup;
}

void switchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

// Writable means only that the connection attempt is over, for better or worse; `pendingError`
// tells which.
bool isWritable(int socket) {
    pollfd watch{.fd = socket, .events = POLLOUT, .revents = 0};
    return ::poll(&watch, 1, 0) > 0;
}

int pendingError(int socket) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

bool mustWait() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

struct Connection::Attempt {
    std::shared_ptr<Lookup> lookup;
    std::chrono::steady_clock::time_point deadline;
    const addrinfo* address = nullptr;  // the one being tried
    std::string failure = "Unknown address";
};

Connection::Connection(const std::string& host, int port, Millis timeout) : attempt_(std::make_unique<Attempt>()) {
    attempt_->lookup = startLookup(host, port);
    // Rounded up, so that a fraction of a millisecond never shortens the timeout.
    attempt_->deadline = std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::milliseconds>(timeout);
    ++attemptCount;
}

Connection::~Connection() {
    close();
}

State Connection::poll() {
    if (state_ == State::connecting) goOnConnecting();
    // Checked after the attempt has moved on, so a connection completed in this very call beats
    // the deadline.
    if (state_ == State::connecting && std::chrono::steady_clock::now() >= attempt_->deadline) fail("Timed out");
    if (state_ == State::open) flush();
    return state_;
}

std::string Connection::receive() {
    std::string bytes;
    std::array<char, 16 << 10> chunk;
    while (state_ == State::open && bytes.size() < receiveLimit) {
        const auto count = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (count < 0 && mustWait()) {
            break;
        } else {
            // Bytes read earlier in this call are still returned, since closing does not touch
            // them.
            fail(count == 0 ? "Closed by the peer" : std::strerror(errno));
        }
    }
    return bytes;
}

bool Connection::send(std::string_view bytes) {
    if (state_ == State::closed) return false;
    unsent_ += bytes;
    if (state_ == State::open) flush();
    if (unsent_.size() > unsentLimit) fail("The peer does not read");
    return state_ != State::closed;
}

void Connection::close() {
    // The count must drop before the state changes, and only while connecting, or a second `close`
    // would lower it again.
    if (state_ == State::connecting) --attemptCount;
    state_ = State::closed;
    attempt_.reset();
    unsent_.clear();
    closeSocket();
}

void Connection::goOnConnecting() {
    if (!attempt_->lookup->done) return;
    // A refused address leads on to the next within the same call; the loop returns only to wait
    // for a socket.
    while (state_ == State::connecting) {
        if (socket_ < 0) {
            tryNextAddress();
        } else if (!isWritable(socket_)) {
            return;
        } else if (const int error = pendingError(socket_); error != 0) {
            attempt_->failure = std::strerror(error);
            closeSocket();
        } else {
            --attemptCount;
            attempt_.reset();
            state_ = State::open;
        }
    }
}

void Connection::tryNextAddress() {
    const auto* address = attempt_->address ? attempt_->address->ai_next : attempt_->lookup->addresses.get();
    if (!address) return fail(attempt_->failure);
    attempt_->address = address;

    socket_ = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0 || (::connect(socket_, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS)) {
        // The error is read before the socket is closed, as closing may overwrite `errno`.
        attempt_->failure = std::strerror(errno);
        return closeSocket();
    }
    switchOn(socket_, IPPROTO_TCP, TCP_NODELAY);
    switchOn(socket_, SOL_SOCKET, SO_KEEPALIVE);
}

void Connection::flush() {
    if (unsent_.empty()) return;
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE,
    // which ends the process by default. The system may take only a part: of 100 bytes with 60
    // taken, 40 stay at the front of the queue.
    const auto count = ::send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        unsent_.erase(0, static_cast<std::size_t>(count));
    } else if (!mustWait()) {
        fail(std::strerror(errno));
    }
}

void Connection::closeSocket() {
    if (socket_ >= 0) ::close(std::exchange(socket_, -1));
}

// The reason is taken by value, because `close` frees the attempt whose `failure` may be its
// source.
void Connection::fail(std::string reason) {
    close();
    error_ = std::move(reason);
}

std::size_t pending() {
    return attemptCount;
}

}  // namespace tcp
