/*
 * Keeps the table of handlers by trigger and key, dispatches to them, and brings the game up to
 * the present. Registrations fill the table while static objects are built, before requests
 * arrive. Catching up starts a new day first, then restores stamina, then runs due jobs through
 * the same dispatch.
 */
#include "standin/handlers.h"

#include <algorithm>
#include <map>

#include "base/fault.h"
#include "standin/lord.h"

namespace standin {
namespace {

struct Entry {
    std::vector<Handler> handlers;
    std::vector<Handler> extensions;
};

Entry& entry(Trigger trigger, std::string_view key) {
    // Built on first use, since registrations in other files may run before this file's own
    // statics exist.
    static std::map<std::pair<Trigger, std::string>, Entry> entries;
    return entries[{trigger, std::string(key)}];
}

bool startDay(Game& game) {
    const auto today = game.timeIn().substr(0, std::string_view("yyyy-mm-dd").size());
    // A save without a date takes today's, so no new day starts. An absence of several days gives
    // one notification.
    const auto before = std::exchange(game.hidden["Today"], today).asText(today);
    if (before == today) return false;
    Value unused;
    notify(Trigger::newDay, game, {}, unused);
    return true;
}

bool runDueJob(Game& game) {
    auto& jobs = game.hidden["Jobs"].editItems();
    // Year-first dates of fixed width sort as text in order of time; of equal times the first in
    // the list runs.
    const auto earliest = std::ranges::min_element(jobs, {}, [](const Value& job) { return job["Time"].asText(); });
    if (earliest == jobs.end() || game.secondsUntil(earliest->get("Time")) > 0) return false;
    // Taken off the list before it runs, because its handler may schedule more jobs and so move
    // the list's entries.
    const Value job = std::move(*earliest);
    jobs.erase(earliest);

    const auto name = job["Job"].asText();
    try {
        Value unused;
        if (!handle(Trigger::job, name, game, job["Arguments"], unused))
            fault::record("the stand-in has no job " + name);
    } catch (const Refusal&) {
        // What the job was meant for is gone.
    }
    return true;
}

}  // namespace

Registration::Registration(Trigger trigger, const Value& key, Handler handler, bool isExtension) {
    Entry& registered = entry(trigger, key.asText());
    (isExtension ? registered.extensions : registered.handlers).push_back(handler);
}

bool handle(Trigger trigger, std::string_view key, Game& game, const Value& request, Value& reply) {
    const Entry& registered = entry(trigger, key);
    if (registered.handlers.empty()) return false;
    if (registered.handlers.size() > 1) fault::record("the stand-in has two handlers for " + std::string(key));
    // A refusal thrown here skips the extensions.
    registered.handlers.front()(game, request, reply);
    for (const Handler extension : registered.extensions) extension(game, request, reply);
    return true;
}

void notify(Trigger trigger, Game& game, const Value& request, Value& reply) {
    for (const Handler extension : entry(trigger, "").extensions) extension(game, request, reply);
}

bool catchUp(Game& game) {
    if (!game.data.has("TbRole")) return false;
    bool changed = startDay(game);
    regenerateStamina(game);
    while (runDueJob(game)) changed = true;
    return changed;
}

}  // namespace standin
