#pragma once

#include <any>
#include <functional>
#include <string>

#include "base/value.h"

/// A call upward. Until it is wired it does nothing and gives a default result.
template <class Signature>
class Hook;

template <class Result, class... Arguments>
class Hook<Result(Arguments...)> {
public:
    Hook& operator=(std::function<Result(Arguments...)> target) {
        target_ = std::move(target);
        return *this;
    }

    Result operator()(Arguments... arguments) const { return target_ ? target_(std::move(arguments)...) : Result(); }

private:
    std::function<Result(Arguments...)> target_;
};

/// Connects hooks from the file that answers them, at its foot, as a scene's entry names its scene:
///
///     const hookWiring::Answer answer{[] { show::refusal = [](std::string text) { uiMod::prompt(std::move(text)); };
///     }};
///
/// `wireAll` runs every answer once, at start-up and in the tests' set-up.
namespace hookWiring {

struct Answer {
    explicit Answer(std::function<void()> wire);
};

void wireAll();

}  // namespace hookWiring

/// Where the chosen game server listens.
struct ServerAddress {
    std::string http;
    std::string pushHost;
    int pushPort = 0;
};

/// A request with its answer. `snapshot` is what `takeSnapshot` gave before the reply's callback ran.
struct Exchange {
    int actionId = 0;
    const Value& request;
    const Value& reply;
    std::any snapshot;
};

/// All that the core asks of the layers above it. app/wiring.cpp sets each.
struct CoreHooks {
    Hook<ServerAddress()> serverAddress;
    Hook<Value()> clientVersion;

    Hook<void(bool shown)> setLoadingView;
    Hook<void(bool shown)> setNoMaskLoadingView;
    Hook<void(const std::string& text)> prompt;
    Hook<void(std::function<void()> retry)> offerReconnect;
    Hook<void()> offerRelogin;
    Hook<void(std::function<void()> deleteFile)> warnOfDamagedFile;

    Hook<std::any(const Exchange&)> takeSnapshot;
    Hook<void(const Value& reply)> applyCommonFields;
    Hook<void(const Exchange&)> afterReply;
    Hook<void(int commandId, const Value& payload)> afterPush;
    Hook<void(const Value& reply)> applySync;
    Hook<std::string(const Value& request)> cannedReply;
};

inline CoreHooks hooks;
