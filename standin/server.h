#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "standin/game.h"
#include "standin/httpListener.h"
#include "standin/pushListener.h"
#include "standin/wire.h"

namespace standin {

/// All of the client's servers, on two free loopback ports. Everything happens inside `poll`.
class Server {
public:
    /// Stands between a request and its handler. `name` is the id of a game or account action, or an endpoint's name.
    /// Returns the reply (a text goes out unencoded), or nothing to break the connection.
    using Interceptor = std::function<std::optional<Value>(const std::string& name, const Value& request,
                                                           const std::function<Value()>& answer)>;

    Server(Value save, Game::Clock clock);

    Game& game() { return game_; }

    /// Answers requests (waiting up to `patience` for one), runs the work that is due and sends pushes.
    void poll(std::chrono::microseconds patience = {});
    void dropPushConnections() { pushListener_.closeConnections(); }

    Interceptor interceptor;
    /// May change a push before it goes out.
    std::function<void(Game::Push&)> pushFilter;
    /// Called after the state may have changed, before the client hears of it.
    std::function<void()> onChange;

private:
    struct Session {
        /// Absent on the development wire.
        wire::Key key;
        std::string roleId;
    };

    std::optional<std::string> answerHttp(const HttpRequest& http);
    std::optional<std::string> answerGame(const std::string& text);
    std::optional<std::string> answerService(const HttpRequest& http);
    void answerFrame(PushListener::ConnectionId connection, std::uint32_t command, const std::string& payload);
    std::optional<Value> intercepted(const std::string& name, const Value& request,
                                     const std::function<Value()>& answer);
    Value openSession(const Value& request);
    Value playAction(Session& session, const Value& request);
    void sendPushes();

    Game game_;
    std::map<std::string, Session> sessions_;
    Seconds caughtUpTo_ = 0;
    PushListener::ConnectionId subscriber_ = 0;
    bool subscriberIsRelease_ = false;
    PushListener pushListener_;
    HttpListener httpListener_;
};

}  // namespace standin
