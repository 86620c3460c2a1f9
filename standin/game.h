#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/value.h"

namespace standin {

/// A moment on the server clock, or a span, in whole seconds.
using Seconds = std::int64_t;

/// "2024-05-15 10:00:00", in local time.
std::string dateText(Seconds moment);
/// 0 for what is not a date text.
Seconds dateSeconds(const Value& text);

/// Thrown to answer a request with a failure. Whatever the handler had changed or pushed is taken back.
struct Refusal {
    int stat = 1;
    std::string info;
};

[[noreturn]] void refuse(std::string info, int stat = 1);
void require(bool condition, std::string info);

/// The state of the one player's game, and what handlers can do besides answering.
class Game {
public:
    using Clock = std::function<Seconds()>;

    struct Push {
        int id = 0;
        Value body;
    };

    Game(Value saved, Clock clock);

    /// The player's tables under the names of the login reply, which carries all of them as `RoleData`.
    Value data;
    /// The player's surroundings and whatever else the client is not told at login.
    Value hidden;
    /// What belongs to no role: accounts, routing, orders.
    Value services;
    /// Where this run of the stand-in listens: "http://127.0.0.1:PORT", and the push port.
    std::string address;
    int pushPort = 0;
    /// Pushes that have not gone out yet.
    std::vector<Push> outbox;
    /// Cleared by a handler whose reply must not carry the changed resources, stamina and buffs, because the client
    /// applies the change later by itself.
    bool sendsCommonFields = true;

    /// A field of the lord by name, whether it lives in `TbRole` or in `TbRoleDynamicData`.
    Value& role(std::string_view field);
    std::string roleId() { return role("RoleGuid").asText(); }

    Seconds now() const { return clock_(); }
    /// The date text of now plus a span.
    std::string timeIn(Seconds span = 0) const { return dateText(now() + span); }
    /// Seconds until a date text; negative once it has passed.
    Seconds secondsUntil(const Value& text) const { return dateSeconds(text) - now(); }

    /// A number that no other record has.
    int newNumber();
    /// "march-17" for the kind "march".
    std::string newId(std::string_view kind);
    /// A number of a series of its own, which leaves the shared numbers (and so the seeds and places drawn from
    /// them) as they were: for what runs by the clock beside the player's own deeds.
    int newNumberIn(std::string_view series);

    /// Goes out after the reply; lost when the player is not connected.
    void push(int id, Value body);

    /// Has the `JOB` of that name run once the span has passed, also after a restart.
    void schedule(Seconds span, std::string_view job, Value arguments = {});
    /// Drops the waiting runs of a job: all of them, or those with these arguments.
    void cancel(std::string_view job, const Value& arguments = {});

    /// What is worked out from the state as it stands when first asked (the world's past), made once by `make` and
    /// kept, one of each type, until the state is restored: a load, a restart or a change made from outside. A copy
    /// of the game shares what it keeps, which nobody changes.
    template <class T, class Make>
    const T& kept(Make&& make) {
        const std::type_index type(typeid(T));
        auto found = kept_.find(type);
        if (found == kept_.end())
            found = kept_.emplace(type, std::make_shared<const T>(std::forward<Make>(make)())).first;
        return *static_cast<const T*>(found->second.get());
    }

    Value toSave() const;
    void restore(Value saved);

private:
    Clock clock_;
    std::map<std::type_index, std::shared_ptr<const void>> kept_;
};

}  // namespace standin
