/*
 * Gives account tests a fixture that holds back the network and the channel and keeps saved files
 * in a temporary folder. Requests wait in posts until a test completes them, oldest first, through
 * answer. The settings are copied when the fixture is built and put back in TearDown, so a test
 * may change them freely.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "base/files.h"
#include "base/json.h"
#include "base/percent.h"
#include "core/buildSettings.h"
#include "game/account/channels/desktopChannel.h"
#include "game/account/model/accountNet.h"
#include "game/account/model/localAccountFile.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountUi.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/inspect.h"

/// An empty documents folder, one server in zone 7, and services and a channel that answer only when the test does.
class AccountTest : public testing::Test {
protected:
    // The completion is kept beside its request, so that a test decides when the answer comes, or
    // whether it comes at all.
    struct Post {
        http::Request request;
        http::Completion complete;
    };

    void SetUp() override {
        folders::setDocuments(documents);
        // Accounts still in memory from an earlier test would otherwise hide the empty folder.
        localAccountFile::unload();
        desktopChannel::setSilent(true);
        desktopChannel::takeCalls();
        accountNet::setTransport([this](http::Request request, http::Completion completion) {
            posts.push_back({std::move(request), std::move(completion)});
        });
        accountUi::create();
        route(R"({"servers": [{"id": "1", "ZoneId": 7, "name": "srv", "http": "http://game"}],
                  "syncurl": "http://sync", "tokenurl": "http://token"})");
        sdkConfClass::setSID("1");
        sdkConfClass::setCurAccount("ann");
        sdkConfClass::setUID("");
    }

    void TearDown() override {
        engine::shutDown();
        // The transport captured this fixture, so it must be gone before the fixture is.
        accountNet::setTransport({});
        desktopChannel::setSilent(false);
        localAccountFile::unload();
        sdkConfig() = shippedConfig;
        buildSettings() = shippedSettings;
        device::setInfo({});
        folders::setDocuments({});
        files::removeTree(documents);
    }

    // Malformed JSON makes value() throw, so a bad test string does not pass as an empty route.
    static void route(std::string_view root) {
        sdkConfClass::setRouteData({record::read<RouteRoot>(json::decode(root).value())});
    }

    /// Completes the oldest post, and returns what it was.
    http::Request answer(const http::Response& response) {
        // With nothing waiting, at() throws. The post is taken off before it is completed, because
        // the completion may send the next request, which then stands at the front.
        const Post post = posts.at(0);
        posts.pop_front();
        post.complete(response);
        return post.request;
    }
    http::Request answer(const char* body) { return answer({.status = 200, .body = body}); }

    /// Taps the shown OK button, and lets a frame pass.
    static void tapOk() {
        // Without a visible OK button nothing is tapped, but the frame below still passes.
        for (const auto& item : inspect::visibleItems()) {
            if (!item.name.ends_with("image/ok.png")) continue;
            input::postTouch(TouchPhase::began, item.bounds.center());
            input::postTouch(TouchPhase::ended, item.bounds.center());
            break;
        }
        engine::step();
    }

    /// The fields of a request to the account service.
    static std::map<std::string, std::string> fieldsOf(const http::Request& request) {
        // The form is encoded twice: the body's field "d" holds another form. A body such as
        // d=Account%3Dann gives Account with "ann", and one without "d" gives no fields.
        return percent::decodeForm(percent::decodeForm(request.body)["d"]);
    }

    const std::string documents = files::createTemporaryFolder().value();
    const std::string accountFile = documents + "/accountFile.json";
    // Copied during construction, which is before SetUp or a test can change the originals.
    const SdkConfig shippedConfig = sdkConfig();
    const BuildSettings shippedSettings = buildSettings();
    std::deque<Post> posts;
};
