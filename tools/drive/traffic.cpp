#include "tools/drive/traffic.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/http.h"
#include "standin/rows.h"
#include "standin/server.h"

namespace drive {
namespace {

constexpr auto pollPatience = 200us;
constexpr std::size_t rememberedRequests = 200;

// Merges maps field by field and replaces anything else whole: {a: {b: 1, c: 2}} under {a: {b: 5}}
// becomes {a: {b: 5, c: 2}}.
void layOver(Value& target, const Value& amendment) {
    if (amendment.isMap() && target.isMap()) {
        for (const auto& [name, value] : amendment.fields()) layOver(target[name], value);
    } else {
        target = amendment;
    }
}

}  // namespace

Traffic::~Traffic() {
    http::setGate({});
}

void Traffic::attach(standin::Server& server) {
    server_ = &server;
    server.interceptor = std::bind_front(&Traffic::intercept, this);
    http::setGate([this](std::function<void()> complete) {
        arrivals_.push_back({deviceClock::uptime() + std::exchange(nextDelay_, {}), std::move(complete)});
    });
}

void Traffic::plan(const std::string& name, const Mishap& mishap) {
    plans_[name].push({{"reply", mishap.reply},
                       {"amendment", mishap.amendment},
                       {"isDropped", mishap.isDropped},
                       {"delay", mishap.delay.count()}});
}

void Traffic::exchange() {
    server_->poll();
    nextDelay_ = {};
    while (http::pending() > 0) {
        http::poll();
        if (http::pending() > 0) server_->poll(pollPatience);
    }

    // The list is swapped out first, so that answers put back, or added while a completion runs,
    // do not disturb the loop.
    for (auto& arrival : std::exchange(arrivals_, {})) {
        if (arrival.due <= deviceClock::uptime()) {
            arrival.complete();
        } else {
            arrivals_.push_back(std::move(arrival));
        }
    }
}

std::optional<Value> Traffic::intercept(const std::string& name, const Value& request,
                                        const std::function<Value()>& answer) {
    auto& remembered = requests_[name];
    if (remembered.size() == rememberedRequests) remembered.erase(remembered.begin());
    remembered.push_back(request);

    auto& planned = plans_[name].editItems();
    if (planned.empty()) {
        std::optional reply = answer();
        if (saboteur) saboteur(name, reply, nextDelay_);
        return reply;
    }

    // Copied, since the erase below destroys the planned entry.
    const Value mishap = planned.front();
    planned.erase(planned.begin());
    nextDelay_ = Millis(mishap["delay"].asNumber());
    if (mishap["isDropped"].asBool()) return std::nullopt;
    Value reply = mishap.has("reply") ? mishap["reply"] : answer();
    if (mishap.has("amendment")) layOver(reply, mishap["amendment"]);
    if (reply.isMap()) standin::setDefault(reply["Stat"], 0);
    return reply;
}

}  // namespace drive
