#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "base/percent.h"
#include "platform/http.h"
#include "standin/save.h"
#include "standin/server.h"

/// A player logged in to a stand-in that plays a save, on a clock that the test moves; it speaks the development wire
/// by hand.
class StandinSession {
public:
    explicit StandinSession(const std::string& save) : server(standin::namedSave(save, now), [this] { return now; }) {}

    Value post(const std::string& path, const std::string& fields) {
        using namespace std::chrono_literals;
        Value reply;
        http::send(
            {.method = http::Method::post, .url = server.game().address + path, .body = "d=" + percent::encode(fields)},
            [&](const http::Response& response) { reply = json::decode(response.body).value_or(Value()); });
        while (http::pending() > 0) {
            http::poll();
            server.poll(200us);
        }
        return reply;
    }

    /// An action, whatever it is answered.
    Value ask(const std::string& fields) { return post("/game", "Sid=" + session_ + "&actionId=" + fields); }

    /// An action that must succeed.
    Value act(const std::string& fields) {
        Value reply = ask(fields);
        EXPECT_EQ(reply["Stat"].asInt(), 0) << fields << ": " << reply["Info"].asText();
        return reply;
    }

    Value logIn() {
        const Value reply = openWith("10001&Uid=100001");
        EXPECT_EQ(reply["Stat"].asInt(), 0) << reply["Info"].asText();
        return reply;
    }

    /// A new session, opened by this login or creation, whatever it is answered.
    Value openWith(const std::string& fields) {
        session_ = post("/game", "actionId=9999&CPub=")["Sid"].asText();
        return ask(fields);
    }

    const std::string& sessionId() const { return session_; }

    standin::Seconds now = standin::dateSeconds("2024-05-15 10:00:00");
    standin::Server server;

private:
    std::string session_;
};
