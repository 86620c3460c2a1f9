#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/time.h"

namespace tcp {

enum class State { connecting, open, closed };

/// A client connection, with no-delay and keep-alive on. No call blocks, not even for the name look-up; its owner
/// calls poll() every frame. Destroying it closes it.
class Connection {
public:
    /// A failure to connect, in `timeout` of real time, shows as the state closed after a later poll().
    Connection(const std::string& host, int port, Millis timeout = 10s);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Goes on connecting and sends what is queued.
    State poll();

    /// The bytes that have arrived since the last call. The state turns closed once the peer's last byte is returned.
    std::string receive();

    /// Sends the bytes whole and in order, queueing what cannot leave yet. False when the connection is closed.
    bool send(std::string_view bytes);

    void close();

    State state() const { return state_; }
    const std::string& error() const { return error_; }  // why it closed; empty after close()

private:
    struct Attempt;

    void goOnConnecting();
    void tryNextAddress();
    void flush();
    void closeSocket();
    void fail(std::string reason);

    std::unique_ptr<Attempt> attempt_;
    State state_ = State::connecting;
    int socket_ = -1;
    std::string unsent_;
    std::string error_;
};

/// How many connections are still being made.
std::size_t pending();

}  // namespace tcp
