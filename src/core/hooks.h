#pragma once

#include <any>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "base/value.h"

namespace hookWiring {

/// What a call of a hook does while nothing answers it.
enum class Unwired {
    fault,  ///< records a fault, so that a test fails, and gives a default result
    quiet,  ///< gives a default result: for the core's calls, which each test wires as it needs
};

class Registered {
public:
    explicit Registered(std::source_location where);
    Registered(const Registered& other);
    Registered& operator=(const Registered&) = default;
    virtual ~Registered();

    virtual bool isWired() const = 0;
    const std::source_location& where() const { return where_; }

protected:
    void reportUnwired() const;

private:
    std::source_location where_;
};

/// Where the hooks that a call must find wired are declared, of those that nothing answers yet.
std::vector<std::string> unwired();

}  // namespace hookWiring

/// A call upward. Until it is wired it gives a default result, and a call of it is a fault unless it is declared
/// `quiet`.
template <class Signature>
class Hook;

template <class Result, class... Arguments>
class Hook<Result(Arguments...)> : public hookWiring::Registered {
public:
    explicit Hook(hookWiring::Unwired unwired = hookWiring::Unwired::fault,
                  std::source_location where = std::source_location::current())
        : Registered(where), unwired_(unwired) {}

    Hook& operator=(std::function<Result(Arguments...)> target) {
        target_ = std::move(target);
        return *this;
    }

    Result operator()(Arguments... arguments) const {
        if (target_) return target_(std::forward<Arguments>(arguments)...);
        if (unwired_ == hookWiring::Unwired::fault) reportUnwired();
        return Result();
    }

    bool isWired() const override { return unwired_ == hookWiring::Unwired::quiet || target_; }

private:
    std::function<Result(Arguments...)> target_;
    hookWiring::Unwired unwired_;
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

/// All that the core asks of the layers above it. app/wiring.cpp sets each; a test sets those that it needs.
struct CoreHooks {
    Hook<ServerAddress()> serverAddress{hookWiring::Unwired::quiet};
    Hook<Value()> clientVersion{hookWiring::Unwired::quiet};

    Hook<void(bool shown)> setLoadingView{hookWiring::Unwired::quiet};
    Hook<void(bool shown)> setNoMaskLoadingView{hookWiring::Unwired::quiet};
    Hook<void(const std::string& text)> prompt{hookWiring::Unwired::quiet};
    Hook<void(std::function<void()> retry)> offerReconnect{hookWiring::Unwired::quiet};
    Hook<void()> offerRelogin{hookWiring::Unwired::quiet};
    Hook<void(std::function<void()> deleteFile)> warnOfDamagedFile{hookWiring::Unwired::quiet};

    Hook<std::any(const Exchange&)> takeSnapshot{hookWiring::Unwired::quiet};
    Hook<void(const Value& reply)> applyCommonFields{hookWiring::Unwired::quiet};
    Hook<void(const Exchange&)> afterReply{hookWiring::Unwired::quiet};
    Hook<void(int commandId, const Value& payload)> afterPush{hookWiring::Unwired::quiet};
    Hook<void(const Value& reply)> applySync{hookWiring::Unwired::quiet};
    Hook<std::string(const Value& request)> cannedReply{hookWiring::Unwired::quiet};
};

inline CoreHooks hooks;
