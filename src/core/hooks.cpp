/*
 * Keeps two lists for the whole program: the living hooks, which enter when constructed and leave
 * when destroyed, and the answers, which wireAll runs in the order they were added to give hooks
 * their targets.
 */
#include "core/hooks.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/fault.h"

namespace hookWiring {
namespace {

// A static inside the function is built at first use, so hooks and answers that are globals of
// other files find their list ready whatever the order of initialisation.
std::set<const Registered*>& registry() {
    static std::set<const Registered*> hooks;
    return hooks;
}

std::string placeOf(const std::source_location& where) {
    const std::string_view file = where.file_name();
    const auto src = file.rfind("src/");
    return std::string(src == std::string_view::npos ? file : file.substr(src)) + ":" + std::to_string(where.line());
}

std::vector<std::function<void()>>& answers() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

Answer::Answer(std::function<void()> wire) {
    answers().push_back(std::move(wire));
}

Registered::Registered(std::source_location where) : where_(where) {
    registry().insert(this);
}

// A copy has its own address, which its destructor erases, so it registers itself too.
Registered::Registered(const Registered& other) : where_(other.where_) {
    registry().insert(this);
}

Registered::~Registered() {
    registry().erase(this);
}

void Registered::reportUnwired() const {
    fault::record("a hook was called with nothing wired: " + placeOf(where_));
}

std::vector<std::string> unwired() {
    std::vector<std::string> places;
    for (const auto* hook : registry()) {
        if (!hook->isWired()) places.push_back(placeOf(hook->where()));
    }
    std::ranges::sort(places);
    return places;
}

void wireAll() {
    for (const auto& wire : answers()) wire();
}

}  // namespace hookWiring
