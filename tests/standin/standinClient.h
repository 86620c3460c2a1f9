#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "base/percent.h"
#include "platform/http.h"
#include "standin/save.h"
#include "standin/server.h"

// A lord signed in to a stand-in that plays one of the saves, speaking the development wire by hand.
class StandinClient {
public:
    explicit StandinClient(const std::string& save) : server{standin::namedSave(save, now), [this] { return now; }} {
        session = post("actionId=9999&CPub=")["Sid"].asText();
        act("10001&Uid=100001");
    }

    Value post(const std::string& fields) {
        Value reply;
        http::send({.method = http::Method::post,
                    .url = server.game().address + "/game",
                    .body = "d=" + percent::encode(fields)},
                   [&](const http::Response& response) { reply = json::decode(response.body).value_or(Value()); });
        while (http::pending() > 0) {
            http::poll();
            server.poll(std::chrono::microseconds(200));
        }
        return reply;
    }

    /// An action that must succeed.
    Value act(const std::string& fields) {
        Value reply = post("Sid=" + session + "&actionId=" + fields);
        EXPECT_EQ(reply["Stat"].asInt(), 0) << fields << ": " << reply["Info"].asText();
        return reply;
    }

    standin::Seconds now = standin::dateSeconds("2024-05-15 10:00:00");
    standin::Server server;
    std::string session;
};
