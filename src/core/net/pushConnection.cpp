/*
 * Drives one socket from a timer that runs each frame: `reconnect` creates both, `close` ends
 * both, so `poll` has a socket whenever it starts. Bytes pass through the reader and leave as
 * frames.
 */
#include "core/net/pushConnection.h"

namespace push_connect {

Connection::Connection(Listeners listeners) : listeners_(std::move(listeners)) {}

Connection::~Connection() {
    close();
}

void Connection::start(std::string server, int port) {
    close();
    server_ = std::move(server);
    port_ = port;
    reconnect();
}

void Connection::reconnect() {
    if (socket_ || server_.empty()) return;
    socket_ = std::make_unique<tcp::Connection>(server_, port_);
    polling_ = timer::everyFrame(noOwner, [this](Millis) { poll(); });
}

void Connection::close() {
    if (polling_) timer::cancel(std::exchange(polling_, {}));
    socket_.reset();
    // Half a frame left from the old socket would garble the next stream.
    reader_ = {};
    isOpen_ = false;
}

bool Connection::send(int commandId, std::string_view payload) {
    if (isOpen_ && socket_->send(pack(payload, commandId))) return true;
    // An open socket that fails is reported by the poll, after the pushes that it still holds.
    if (!socket_) listeners_.onLost();
    return false;
}

void Connection::poll() {
    const auto state = socket_->poll();
    if (state == tcp::State::connecting) return;
    if (state == tcp::State::open && !isOpen_) {
        isOpen_ = true;
        // Returns at once, as here and below a listener may have closed the socket.
        return listeners_.onOpen();
    }

    reader_.append(socket_->receive());
    // Whole frames go first, one a poll; a closed socket is reported once none is left.
    if (const auto frame = reader_.next()) return listeners_.onFrame(*frame);
    if (reader_.isBroken() || socket_->state() == tcp::State::closed) {
        // Closed first, so that `onLost` can reconnect.
        close();
        listeners_.onLost();
    }
}

}  // namespace push_connect
