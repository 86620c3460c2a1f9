/*
 * Keeps the player's state as three value trees that are saved and restored together, and gives
 * handlers dates, numbers, pushes and timed jobs. Counters and waiting jobs live inside those
 * trees, so they survive a save. Pushes wait in the outbox, which is not saved.
 */
#include "standin/game.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cstdio>
#include <ctime>

namespace standin {

std::string dateText(Seconds moment) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(static_cast<std::time_t>(moment)));
}

Seconds dateSeconds(const Value& text) {
    std::tm date{};
    if (!strptime(text.asText().c_str(), "%Y-%m-%d %H:%M:%S", &date)) return 0;
    // Lets mktime work out whether summer time applies; a fixed 0 would shift summer dates by an
    // hour where clocks change.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

void refuse(std::string info, int stat) {
    throw Refusal{stat, std::move(info)};
}

void require(bool condition, std::string info) {
    if (!condition) refuse(std::move(info));
}

Game::Game(Value saved, Clock clock) : clock_(std::move(clock)) {
    restore(std::move(saved));
}

// The dynamic table wins when both have the field; a name in neither goes to TbRole.
Value& Game::role(std::string_view field) {
    Value& dynamic = data["TbRoleDynamicData"];
    return dynamic.has(field) ? dynamic[field] : data["TbRole"][field];
}

int Game::newNumber() {
    // Saves written by hand keep to the numbers below.
    constexpr int lastReserved = 1000;
    // A save without a counter starts at 1001.
    const int number = services["LastNumber"].asInt(lastReserved) + 1;
    services["LastNumber"] = number;
    return number;
}

int Game::newNumberIn(std::string_view series) {
    Value& last = services["LastNumbers"][std::string(series)];
    last = last.asInt(0) + 1;
    return last.asInt();
}

std::string Game::newId(std::string_view kind) {
    return fmt::format("{}-{}", kind, newNumber());
}

void Game::push(int id, Value body) {
    outbox.push_back({id, std::move(body)});
}

void Game::schedule(Seconds span, std::string_view job, Value arguments) {
    // The due time is stored as an absolute date, so time spent shut down counts towards the span.
    hidden["Jobs"].push({{"Job", job}, {"Time", timeIn(span)}, {"Arguments", std::move(arguments)}});
}

void Game::cancel(std::string_view job, const Value& arguments) {
    std::erase_if(hidden["Jobs"].editItems(), [&](const Value& entry) {
        return entry["Job"].asText() == job && (arguments.isAbsent() || entry["Arguments"] == arguments);
    });
}

Value Game::toSave() const {
    return {{"RoleData", data}, {"Hidden", hidden}, {"Services", services}};
}

void Game::restore(Value saved) {
    // Kept values were worked out from the old state and must go with it.
    kept_.clear();
    data = std::move(saved["RoleData"]);
    hidden = std::move(saved["Hidden"]);
    services = std::move(saved["Services"]);
}

}  // namespace standin
