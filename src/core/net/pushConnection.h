#pragma once

#include <functional>
#include <memory>

#include "core/net/pushFrame.h"
#include "platform/tcp.h"
#include "platform/timer.h"

namespace push_connect {

/// The socket of the push channel. It is polled every frame, never blocks one, and gives out at most one push in each.
/// A listener may close, reconnect or send, but must not destroy the connection.
class Connection {
public:
    struct Listeners {
        std::function<void()> onOpen;
        std::function<void(const Frame&)> onFrame;
        /// Connecting failed, the peer closed, the stream is broken, or a send was tried without a connection.
        std::function<void()> onLost;
    };

    explicit Connection(Listeners listeners);
    ~Connection();

    /// Closes what is open and connects to that address.
    void start(std::string server, int port);
    /// Does nothing while there is a socket.
    void reconnect();
    void close();
    bool isActive() const { return isOpen_; }
    bool send(int commandId, std::string_view payload);

private:
    void poll();

    Listeners listeners_;
    std::string server_;
    int port_ = 0;
    std::unique_ptr<tcp::Connection> socket_;
    FrameReader reader_;
    timer::Handle polling_;
    bool isOpen_ = false;
};

}  // namespace push_connect
