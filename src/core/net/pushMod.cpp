/*
 * Runs the push channel over a single connection that lives as long as the program. When the
 * socket opens the role is registered, the answer to that starts the heartbeat, and a loss leads
 * to a new connection, which registers again. `session` holds the state of one login and is
 * replaced as a whole by `endSession`; the handlers are kept apart from it, so `init` leaves them
 * in place and `clean` drops them.
 */
#include "core/net/pushMod.h"

#include "core/net/push.h"

#include <map>
#include <vector>

#include "base/fault.h"
#include "core/hooks.h"
#include "core/net/pushConnection.h"
#include "core/net/reply.h"
#include "core/net/wire.h"
#include "core/runtime/runtime.h"

namespace pushMod {
namespace {

constexpr Millis heartbeatPeriod = 5s;
constexpr Millis reconnectDelay = 5s;
constexpr int lossesBeforeRelogin = 4;

struct Session {
    int lostCount = 0;
    bool isReconnectPending = false;
    bool isHeartbeatAllowed = true;
    bool isStopped = false;  ///< The server has refused the registration.
    timer::Handle heartbeat;
    timer::Handle reconnect;
};

Session session;
std::map<int, std::function<void(const Value&)>> handlers;

// Declared ahead because the connection is built from the functions below, which themselves use
// it.
push_connect::Connection& connection();

void sendRegistration() {
    // The socket has opened, so only losses in a row without an opening between them add up.
    session.lostCount = 0;
    if (session.isStopped) return;
    const auto payload = wire::encodeRegistration(wire::currentForm(), runtime::getRoleGuid(), runtime::sessionId);
    connection().send(wire::registrationCommand, payload);
}

void sendHeartbeat() {
    if (!session.isHeartbeatAllowed || session.isStopped) return;
    // Stays shut until the server answers, so at most one heartbeat is out; a new registration's
    // answer also opens it.
    session.isHeartbeatAllowed = false;
    connection().send(wire::heartbeatCommand, wire::encodeHeartbeat(wire::currentForm()));
}

void reconnect() {
    session.isReconnectPending = false;
    if (!session.isStopped) connection().reconnect();
}

void handleLoss() {
    if (session.isReconnectPending) return;
    session.isReconnectPending = true;
    // The first loss reconnects at once, the second and third after 5 s, and the fourth offers a
    // new login. The pending mark then stays set, so further losses are ignored until the session
    // is replaced.
    if (++session.lostCount == 1) {
        reconnect();
    } else if (session.lostCount < lossesBeforeRelogin) {
        session.reconnect = timer::after(noOwner, reconnectDelay, reconnect);
    } else {
        hooks.offerRelogin();
    }
}

void handleRegistrationAnswer(const Value& answer) {
    session.isStopped = readStatus(answer).Stat == replyStatus::SESSION_OVERDUE;
    session.isHeartbeatAllowed = !session.isStopped;
    if (session.isStopped) return hooks.offerRelogin();
    // A registration follows every reconnect; without this each would leave one more timer
    // running.
    timer::cancel(session.heartbeat);
    session.heartbeat = timer::every(noOwner, heartbeatPeriod, sendHeartbeat);
}

void handlePush(const push_connect::Frame& frame) {
    const auto decoded = wire::decodePush(wire::currentForm(), frame.payload);
    if (const auto found = handlers.find(frame.commandId); decoded && found != handlers.end()) {
        // A copy, since the handler may remove or replace itself, which would destroy the function
        // while it runs.
        const auto handler = found->second;
        fault::guard("push " + std::to_string(frame.commandId), [&] { handler(*decoded); });
    }

    // An undecodable payload counts as an empty map: a registration answer then reads as
    // UNKNOWN_ERROR, which does not stop the session, and a heartbeat's answer still counts.
    const Value payload = decoded.value_or(Value::map());
    if (frame.commandId == wire::registrationCommand) {
        handleRegistrationAnswer(payload);
    } else if (frame.commandId == wire::heartbeatCommand) {
        session.isHeartbeatAllowed = true;
    } else {
        hooks.afterPush(frame.commandId, payload);
    }
}

push_connect::Connection& connection() {
    // Never destroyed: at exit the timers that its destructor would cancel may be gone already.
    static auto* const instance = new push_connect::Connection({sendRegistration, handlePush, handleLoss});
    return *instance;
}

void endSession() {
    // Cancelled before the reset, which would lose the handles and leave the timers running into
    // the next session.
    if (session.heartbeat) timer::cancel(session.heartbeat);
    if (session.reconnect) timer::cancel(session.reconnect);
    session = {};
    connection().close();
}

}  // namespace

void init() {
    endSession();
    const auto address = hooks.serverAddress();
    connection().start(address.pushHost, address.pushPort);
}

void clean() {
    handlers.clear();
    endSession();
}

void setPushListener(int commandId, std::function<void(const Value&)> handler) {
    handlers[commandId] = std::move(handler);
}

void removePushListner(int commandId) {
    handlers.erase(commandId);
}

void deliver(int commandId, const Value& payload) {
    if (const auto found = handlers.find(commandId); found != handlers.end()) {
        const auto handler = found->second;
        handler(payload);
    }
}

std::size_t listenerCount() {
    return handlers.size();
}

}  // namespace pushMod

namespace net {
namespace {

std::vector<std::function<void()>>& listeners() {
    // Created on first use, because `Heard` objects in other files may be constructed before this
    // file's own globals.
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

Heard::Heard(std::function<void()> listen) {
    listeners().push_back(std::move(listen));
}

void listenToAll() {
    // The list outlives `clean`, so each login can set the handlers anew. A `listen` must not
    // construct a `Heard`, as growing the list would invalidate this loop.
    for (const auto& listen : listeners()) listen();
}

}  // namespace net
