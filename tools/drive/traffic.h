#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/time.h"
#include "base/value.h"

namespace standin {
class Server;
}

namespace drive {

/// Watches the requests between client and stand-in, and decides when and how they are answered.
/// A request's name is the id of its game or account action, or the name of its endpoint.
class Traffic {
public:
    /// What happens to one request in place of its plain answer.
    struct Mishap {
        /// Sent without asking the stand-in.
        Value reply;
        /// Laid over the stand-in's reply.
        Value amendment;
        bool isDropped = false;
        Millis delay{};
    };

    /// Sees every answer that no mishap was planned for; it may change the reply, lose it or make it late.
    std::function<void(const std::string& name, std::optional<Value>& reply, Millis& delay)> saboteur;

    ~Traffic();
    void attach(standin::Server& server);

    /// Mishaps planned for one name befall its requests in turn.
    void plan(const std::string& name, const Mishap& mishap);
    /// The planned mishaps, in a form that outlives the process.
    Value& plans() { return plans_; }

    /// The requests of a name since they were last forgotten.
    std::vector<Value>& requests(const std::string& name) { return requests_[name]; }
    /// Of every name: the most recent of each, which are kept until they are checked.
    const std::map<std::string, std::vector<Value>>& allRequests() const { return requests_; }

    /// Carries every request that is out to the stand-in and back, then hands the client the answers that are due.
    void exchange();

private:
    struct Arrival {
        Millis due;
        std::function<void()> complete;
    };

    std::optional<Value> intercept(const std::string& name, const Value& request, const std::function<Value()>& answer);

    standin::Server* server_ = nullptr;
    Value plans_;
    std::map<std::string, std::vector<Value>> requests_;
    std::vector<Arrival> arrivals_;
    Millis nextDelay_{};
};

}  // namespace drive
