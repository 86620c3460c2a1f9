/*
 * Serves the push channel over non-blocking TCP sockets, driven entirely by calls to poll. Each
 * connection has two buffers: received bytes collect until a whole frame can go to the handler,
 * and outgoing frames wait until the kernel takes them. A frame is the magic, a length, a command
 * and the payload, with both numbers big-endian. The handler runs in the middle of poll's loop
 * over the connections, so it may call send but must not call poll or closeConnections.
 */
#include "standin/pushListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

namespace standin {
namespace {

constexpr std::string_view magic = "qing\x02\x0D";
constexpr std::size_t wordSize = 4;
// Six bytes of magic and two words make 14. The length field counts the command word and the
// payload, so a payload of 10 bytes has length 14 and a frame of 24 bytes.
constexpr std::size_t headerSize = magic.size() + 2 * wordSize;
constexpr std::uint32_t maxFrameLength = 1 << 20;

std::string bigEndian(std::uint32_t number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::uint32_t wordAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t number = 0;
    // The unsigned type matters: a byte above 0x7F held as a signed char would spread its sign
    // over the higher bits. The bytes 0, 0, 1, 4 give 260.
    for (const unsigned char byte : bytes.substr(offset, wordSize)) number = number << 8 | byte;
    return number;
}

}  // namespace

PushListener::PushListener(int port, FrameHandler handler)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), handler_(std::move(handler)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // getsockname writes the port really bound back into the address, which is how port 0 becomes
    // a usable number.
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        // Saved first, since close may change errno. The socket is closed by hand because no
        // destructor runs for an object whose constructor throws.
        const int error = errno;
        close(socket_);
        throw std::system_error(error, std::generic_category(), "cannot open the push port");
    }
    port_ = ntohs(address.sin_port);
}

PushListener::~PushListener() {
    closeConnections();
    close(socket_);
}

void PushListener::poll() {
    acceptWaiting();
    for (auto& connection : connections_) {
        flush(connection);
        if (!receive(connection)) {
            close(connection.socket);
            // Only marked here; erasing inside the loop would invalidate its iterators.
            connection.socket = -1;
        }
    }
    std::erase_if(connections_, [](const Connection& connection) { return connection.socket < 0; });
}

void PushListener::send(ConnectionId id, std::uint32_t command, const std::string& payload) {
    for (auto& connection : connections_) {
        if (connection.id != id) continue;
        const auto length = static_cast<std::uint32_t>(payload.size() + wordSize);
        connection.outgoing += std::string(magic) + bigEndian(length) + bigEndian(command) + payload;
        flush(connection);
    }
}

void PushListener::closeConnections() {
    for (const auto& connection : connections_) close(connection.socket);
    connections_.clear();
}

void PushListener::acceptWaiting() {
    int accepted = -1;
    while ((accepted = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        const int on = 1;
        // Turns off Nagle's algorithm, so small frames are not held back to be merged.
        setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Ids only count up, unlike socket numbers, which the system reuses. A late send to a
        // closed connection thus cannot reach a newer one.
        connections_.push_back({.id = ++lastId_, .socket = accepted, .incoming = {}, .outgoing = {}});
    }
}

// False when the peer has closed the connection or does not speak the protocol.
bool PushListener::receive(Connection& connection) {
    std::array<char, 4096> buffer;
    ssize_t count = 0;
    while ((count = recv(connection.socket, buffer.data(), buffer.size(), 0)) > 0)
        connection.incoming.append(buffer.data(), static_cast<std::size_t>(count));
    // A count of 0 means that the peer has closed. Whole frames that arrived before that are still
    // handled below.
    const bool open = count < 0 && (errno == EAGAIN || errno == EINTR);

    auto& bytes = connection.incoming;
    while (bytes.size() >= headerSize) {
        const auto length = wordAt(bytes, magic.size());
        if (!bytes.starts_with(magic) || length < wordSize || length > maxFrameLength) return false;
        const auto payloadSize = length - wordSize;
        // The rest of the frame has yet to arrive; the bytes stay buffered for a later poll.
        if (bytes.size() < headerSize + payloadSize) break;
        handler_(connection.id, wordAt(bytes, magic.size() + wordSize), bytes.substr(headerSize, payloadSize));
        bytes.erase(0, headerSize + payloadSize);
    }
    return open;
}

void PushListener::flush(Connection& connection) {
    if (connection.outgoing.empty()) return;
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would
    // end the process. After a partial write the unsent tail stays queued for the next flush.
    const auto sent = ::send(connection.socket, connection.outgoing.data(), connection.outgoing.size(), MSG_NOSIGNAL);
    if (sent > 0) connection.outgoing.erase(0, static_cast<std::size_t>(sent));
}

}  // namespace standin
