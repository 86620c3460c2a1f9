#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace standin {

/// The sockets and the framing of the push channel, on loopback. Nothing here blocks.
class PushListener {
public:
    using ConnectionId = int;
    using FrameHandler = std::function<void(ConnectionId, std::uint32_t command, const std::string& payload)>;

    /// Port 0 takes a free one. Throws when the port cannot be opened.
    PushListener(int port, FrameHandler handler);
    ~PushListener();
    PushListener(const PushListener&) = delete;
    PushListener& operator=(const PushListener&) = delete;

    int port() const { return port_; }

    /// Accepts connections, hands whole frames to the handler and writes what is waiting.
    void poll();
    /// Does nothing when the connection is gone.
    void send(ConnectionId id, std::uint32_t command, const std::string& payload);
    void closeConnections();

private:
    struct Connection {
        ConnectionId id = 0;
        int socket = -1;
        std::string incoming;
        std::string outgoing;
    };

    void acceptWaiting();
    bool receive(Connection& connection);
    static void flush(Connection& connection);

    int socket_ = -1;
    int port_ = 0;
    ConnectionId lastId_ = 0;
    FrameHandler handler_;
    std::vector<Connection> connections_;
};

}  // namespace standin
