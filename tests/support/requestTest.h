#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "base/files.h"
#include "core/buildSettings.h"
#include "core/hooks.h"
#include "core/net/netModule.h"
#include "platform/folders.h"
#include "platform/inspect.h"
#include "tests/support/modelTest.h"

/// A `ModelTest` that plays the server, with a documents folder of its own.
class RequestTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        folders::setDocuments(documents_);
        buildSettings().BUILDVER = false;
        hooks.prompt = [this](const std::string& text) { prompts.push_back(text); };
        netModule::setTransport([this](const Value& data, netModule::Listener listener) {
            waiting_.emplace_back(data, std::move(listener));
        });
    }

    void TearDown() override {
        ModelTest::TearDown();
        netModule::setTransport({});
        hooks = {};
        buildSettings() = settings_;
        folders::setDocuments({});
        files::removeTree(documents_);
    }

    /// Answers the oldest request, which must have at least the `expected` fields.
    void answer(std::string_view expected, std::string reply = R"({"Stat": 0})") {
        ASSERT_FALSE(waiting_.empty()) << "nothing was sent: " << expected;
        const auto [request, listener] = waiting_.front();
        waiting_.pop_front();
        const auto fields = fromJson<Value>(expected);
        for (const auto& [key, value] : fields.fields()) {
            EXPECT_EQ(json::encode(request[key]), json::encode(value)) << key << " of " << expected;
        }
        listener({.response = std::move(reply)});
    }

    /// The oldest request is lost on the way.
    void lose() {
        ASSERT_FALSE(waiting_.empty()) << "nothing was sent";
        const auto listener = waiting_.front().second;
        waiting_.pop_front();
        listener({.isError = true});
    }

    bool hasSent() const { return !waiting_.empty(); }

    /// The texts and images on screen once a popup has come in.
    static std::vector<std::string> shown() {
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        return names;
    }

    std::vector<std::string> prompts;

private:
    std::deque<std::pair<Value, netModule::Listener>> waiting_;
    const std::string documents_ = files::createTemporaryFolder().value();
    const BuildSettings settings_ = buildSettings();
};
