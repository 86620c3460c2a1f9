#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/netProtocol.h"

/// The calendar of the three big events: 1 the expedition, 2 the hegemony, 3 the world boss.
namespace jianghuzhiMod {

/// An event's current or next occurrence.
struct Occurrence {
    std::string StartTime;
    std::string EndTime;
    int Remind = 0;
};
RECORD(Occurrence, StartTime, EndTime, Remind)

struct Calendar : Reply {
    std::optional<Occurrence> LongMenCrossActivity;
    std::optional<Occurrence> LongMenActivity;
    std::optional<Occurrence> BossActivity;
    int ActivityRemindNum = 0;

    /// In the order of their indexes.
    std::array<std::optional<Occurrence>, 3> occurrences() const;
};
RECORD(Calendar, LongMenCrossActivity, LongMenActivity, BossActivity, ActivityRemindNum)

enum class Visit { board = 0, remindedBoss = 2 };

void requestData(netProtocol::Callback<Calendar> callback, Visit type = Visit::board);
/// The last answer.
const Calendar& getCalendar();

/// The events' keys in the reply.
std::array<std::string_view, 3> getActivityType();
/// The events' indexes: running, then upcoming, ended and not open.
std::array<int, 3> sortActivity(const Calendar& calendar);

int getRedNum();
void setRedNum(int number);

struct AdvertisedEvent {
    /// "yuanzheng", "longmen", "boss" or "competition"; empty for an event that has not started.
    std::string name;
    /// 1 to 5 in progress, 6 to 10 coming: expedition, hegemony, world boss, personal and target competition.
    int code = 0;
    /// Until a coming event starts.
    std::optional<std::int64_t> seconds;

    bool operator==(const AdvertisedEvent&) const = default;
};

/// The one event that the main screen points to.
std::optional<AdvertisedEvent> getCurActType();

}  // namespace jianghuzhiMod
