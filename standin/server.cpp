/*
 * Routes the client's traffic to the registered handlers and encodes what they answer. A client
 * first exchanges keys, which opens a session; logging in ties the session to a role, and only
 * then are other actions and the push registration accepted. Handlers run inside `transact`, which
 * undoes their changes on failure. Pushes they queue wait in the game's outbox until `sendPushes`
 * takes them to the one subscriber.
 */
#include "standin/server.h"

#include <fmt/format.h>

#include <utility>

#include "base/crypto.h"
#include "base/fault.h"
#include "base/hex.h"
#include "base/json.h"
#include "standin/actions.h"

namespace standin {
namespace {

constexpr int keyExchangeAction = 9999;
constexpr int loginAction = 10001;
constexpr int createRoleAction = 10003;
constexpr std::uint32_t heartbeatCommand = 0;
constexpr std::uint32_t registerCommand = 10080;
constexpr int unknownError = 10001;
constexpr int sessionOverdue = 10002;

Value failure(int stat, std::string info) {
    return {{"Stat", stat}, {"Info", std::move(info)}};
}

Value overdue() {
    return failure(sessionOverdue, "登录已过期");
}

// Runs a handler so that a refusal or a defect leaves the game as it was.
Value transact(Game& game, const std::string& what, const std::function<bool(Value& reply)>& run) {
    // A copy of the whole game, so restoring it also drops pushes that the failed handler had
    // queued.
    const Game before = game;
    Value reply{{"Stat", 0}};
    try {
        // Only this return keeps the changes. A handler that is not found, a refusal and an
        // exception all replace the reply, losing what was written to it so far, and go on to the
        // restore below.
        if (run(reply)) return reply;
        fault::record("the stand-in does not know " + what);
        reply = failure(unknownError, "尚未开放!");
    } catch (const Refusal& refusal) {
        reply = failure(refusal.stat, refusal.info);
    } catch (...) {
        fault::recordCurrentException("the stand-in's " + what);
        reply = failure(unknownError, "服务器错误");
    }
    game = before;
    return reply;
}

// Empty while there is no role, so after the role is created all of these fields that hold
// something differ and are sent.
Value commonFields(Game& game) {
    if (!game.data.has("TbRole")) return {};
    return {{"ResourceValue", resources(game)},
            {"SafeResource", safeResources(game)},
            {"CurrentPower", game.role("CurrentPower")},
            {"BuffCache", game.data["NumericBuffCache"]},
            {"StatusCache", game.data["StatusCache"]}};
}

// Sends only what the action changed. `setDefault` leaves alone a field that the handler has put
// into the reply itself.
void addChangedFields(Value& reply, const Value& before, const Value& after) {
    for (const auto& [name, value] : after.fields())
        if (value != before[name]) setDefault(reply[name], value);
    if (after["BuffCache"] != before["BuffCache"]) setDefault(reply["BuffCacheRewrite"], 1);
}

}  // namespace

// The listeners get port 0, so their real ports are known only once they exist. The game's address
// and push port are therefore filled in here, before the load trigger runs.
Server::Server(Value save, Game::Clock clock)
    : game_(std::move(save), std::move(clock)),
      pushListener_(0, std::bind_front(&Server::answerFrame, this)),
      httpListener_(0, std::bind_front(&Server::answerHttp, this)) {
    game_.address = fmt::format("http://127.0.0.1:{}", httpListener_.port());
    game_.pushPort = pushListener_.port();
    Value unused;
    if (game_.data.has("TbRole")) notify(Trigger::load, game_, {}, unused);
}

void Server::poll(std::chrono::microseconds patience) {
    // Due work runs once for each new reading of the clock. The time is noted before the work
    // starts, so jobs that fail are not tried again until the clock has moved.
    if (std::exchange(caughtUpTo_, game_.now()) != game_.now())
        fault::guard("the stand-in's jobs", [this] {
            if (catchUp(game_) && onChange) onChange();
        });
    pushListener_.poll();
    // Sends what the jobs above and the previous poll's requests have queued. Pushes from a
    // request answered below go out at the next poll.
    sendPushes();
    httpListener_.poll(patience);
}

std::optional<std::string> Server::answerHttp(const HttpRequest& http) {
    std::optional<std::string> answer;
    fault::guard("the stand-in", [&] {
        // When this throws, as for an action that cannot be deciphered, `onChange` is not called
        // and `answer` stays empty.
        answer = http.path == "/game" ? answerGame(wire::parseForm(http.body)["d"].asText()) : answerService(http);
        if (onChange) onChange();
    });
    return answer;
}

std::optional<std::string> Server::answerGame(const std::string& text) {
    const Value clear = wire::parseFields(text);
    const auto name = clear["actionId"].asText();
    // Handled before the session look-up, since this request is what creates the session.
    if (clear["actionId"].asInt() == keyExchangeAction) {
        const auto reply = intercepted(name, clear, [&] { return openSession(clear); });
        if (!reply) return std::nullopt;
        // A text reply, which an interceptor may give, goes out as it is; the encoded form is the
        // fallback for other values.
        return reply->asText(wire::encodeKeyExchangeReply(*reply, !clear["CPub"].asText().empty()));
    }

    // A release request wraps its fields in "obj" and names its session "sid"; a development
    // request has them in the open, with "Sid". For an unknown session there is no key, so the
    // answer is plain JSON.
    const auto found = sessions_.find(clear[clear.has("obj") ? "sid" : "Sid"].asText());
    if (found == sessions_.end()) return json::encode(overdue());
    Session& session = found->second;
    // The action id travels outside the enciphered part, so it is copied into the request for
    // `playAction` to read.
    auto request = session.key ? wire::decipherRequest(clear["obj"].asText(), *session.key) : clear;
    if (!request) throw std::runtime_error("cannot decipher action " + name);
    (*request)["actionId"] = clear["actionId"].asInt();

    const auto reply = intercepted(name, *request, [&] { return playAction(session, *request); });
    if (!reply) return std::nullopt;
    return reply->asText(wire::encodeReply(*reply, session.key));
}

// The first path segment names the endpoint and the rest becomes `Path`: "/pay/sync/7" gives "pay"
// and "sync/7", and "/notice" gives "notice" and an empty `Path`. Account requests take their name
// from `ActionId` instead, and their fields from "d".
std::optional<std::string> Server::answerService(const HttpRequest& http) {
    const auto nameEnd = http.path.find('/', 1);
    auto name = http.path.substr(1, nameEnd - 1);
    auto trigger = Trigger::endpoint;
    Value request = wire::parseForm(http.query + "&" + http.body);
    if (name == "account") {
        trigger = Trigger::accountAction;
        request = wire::parseFields(request["d"].asText());
        name = request["ActionId"].asText();
    } else {
        merge(request, {{"Path", nameEnd == std::string::npos ? "" : http.path.substr(nameEnd + 1)}});
        merge(request, {{"Body", http.body}});
    }

    const auto reply = intercepted(name, request, [&] {
        return transact(game_, "service " + name,
                        [&](Value& answer) { return handle(trigger, name, game_, request, answer); });
    });
    if (!reply) return std::nullopt;
    return reply->isText() ? reply->asText() : json::encode(*reply);
}

void Server::answerFrame(PushListener::ConnectionId connection, std::uint32_t command, const std::string& payload) {
    // Heartbeats are answered on any connection, registered or not.
    if (command == heartbeatCommand)
        return pushListener_.send(connection, command, wire::encodePush({{"Stat", 0}}, subscriberIsRelease_));
    if (command != registerCommand)
        return fault::record(fmt::format("the stand-in does not know push command {}", command));

    const Value clear = wire::parseFields(payload);
    const bool release = clear.has("obj");
    const auto found = sessions_.find(clear[release ? "sid" : "Sid"].asText());
    const Session session = found == sessions_.end() ? Session{} : found->second;
    // A payload that cannot be deciphered becomes an absent value. Its `Rid` then fails the
    // comparison below and the client is told that its session is overdue.
    const Value request =
        session.key ? wire::decipherRequest(clear["obj"].asText(), *session.key).value_or(Value()) : clear;

    const auto reply = intercepted(std::to_string(command), request, [&]() -> Value {
        // `roleId` is empty until a login has succeeded, so a client has to log in before it
        // registers. A later registration takes the place of the earlier subscriber.
        if (session.roleId.empty() || request["Rid"].asText() != session.roleId) return overdue();
        subscriber_ = connection;
        return {{"Stat", 0}};
    });
    subscriberIsRelease_ = release;
    if (reply) pushListener_.send(connection, command, wire::encodePush(*reply, release));
}

std::optional<Value> Server::intercepted(const std::string& name, const Value& request,
                                         const std::function<Value()>& answer) {
    return interceptor ? interceptor(name, request, answer) : answer();
}

Value Server::openSession(const Value& request) {
    // Each exchange gets a fresh id of 32 hex digits; earlier sessions stay valid. Without `CPub`
    // the session has no key, and its traffic stays unenciphered.
    const auto id = hex::encode(crypto::randomBytes(16));
    Value reply{{"Stat", 0}, {"Sid", id}};
    Session session;
    if (const auto clientKey = request["CPub"].asText(); !clientKey.empty()) {
        const auto agreement = wire::agreeOnKey(clientKey);
        // Returns before the session is stored, so a failed agreement leaves none behind.
        if (!agreement) return failure(unknownError, "密钥交换失败");
        reply["SPub"] = agreement->publicKey;
        session.key = agreement->sessionKey;
    }
    sessions_[id] = session;
    return reply;
}

Value Server::playAction(Session& session, const Value& request) {
    const int id = request["actionId"].asInt();
    const bool logsIn = id == loginAction || id == createRoleAction;
    // Apart from the login and the creation of a role, an action needs a session whose role is the
    // one now being played. After a change of role, sessions of the former role are overdue.
    if (!logsIn && (session.roleId.empty() || session.roleId != game_.roleId())) return overdue();

    // Stays outside the transaction, so that a refused action does not undo the work that was due.
    catchUp(game_);
    return transact(game_, fmt::format("action {}", id), [&](Value& reply) {
        const Value before = commonFields(game_);
        // Set anew for each action, because a handler may switch it off for its own reply.
        game_.sendsCommonFields = true;
        if (!handle(Trigger::action, std::to_string(id), game_, request, reply)) return false;
        // Runs before the comparison, so that what these handlers change reaches the client as
        // well.
        notify(Trigger::afterAction, game_, request, reply);
        if (game_.sendsCommonFields) addChangedFields(reply, before, commonFields(game_));
        // Comes last, so that a login that was refused or failed does not tie the session to a
        // role.
        if (logsIn) session.roleId = game_.roleId();
        return true;
    });
}

void Server::sendPushes() {
    // The outbox is emptied first, so a push queued during the loop waits for the next round
    // instead of changing the list being walked.
    for (auto& push : std::exchange(game_.outbox, {})) {
        if (pushFilter) pushFilter(push);
        pushListener_.send(subscriber_, push.id, push.body.asText(wire::encodePush(push.body, subscriberIsRelease_)));
    }
}

}  // namespace standin
