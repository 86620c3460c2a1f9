#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/push.h"
#include "core/tables/designTable.h"

struct TitleRow {
    int Id = 0;
    int TimeLimit = 0;  ///< 0: an achievement title, kept for good. Any other: a special title, which changes hands.
    int TitleType = 1;  ///< 1: the badge is the lettering `ImageId`; otherwise a picture or animation of its own.
    int ImageId = 1;
    std::string Describe;
    std::int64_t Condition = 0;  ///< The target of an achievement title.
    int OrderId = 0;

    bool isSpecial() const { return TimeLimit != 0; }
};
RECORD(TitleRow, Id, TimeLimit, TitleType, ImageId, Describe, Condition, OrderId)

struct TitleProgress {
    std::int64_t Num = 0;
    std::int64_t All = 0;
};
RECORD(TitleProgress, Num, All)

/// What the server says of one title: the progress towards an achievement title, or the holder of a special one.
struct TitleEntry {
    int TitleId = 0;
    std::optional<TitleProgress> Schedule;
    int State = 0;  ///< 1 while the lord is the holder.
    std::string NickName;
    std::string AllanceName;
};
RECORD(TitleEntry, TitleId, Schedule, State, NickName, AllanceName)

/// The titles that a lord earns, and the one worn in the chat.
namespace titleMod {

const std::vector<TitleRow>& getTcTitle();
Ref<const TitleRow> getTcTitleFromId(int id);
/// The worn title.
Ref<const TitleRow> getCurTitleData();

/// Asks the server for the state of every title, which the next two then answer from.
void getTitleData(std::function<void()> done);
std::optional<TitleEntry> getTitleDataFromId(int id);
/// Whether the lord owns it.
bool getTitleStatus(int id);

/// Wears that title, or none for 0.
void setTitle(int id, std::function<void()> done = {});

/// Push 11101: `getFlag` 0 takes the current title off, and 1 grants this one.
void updateCurTitle(int getFlag, int titleId);
struct TitlePush {
    int GetFlag = -1;
    int TitleId = 0;
};
RECORD(TitlePush, GetFlag, TitleId)
inline constexpr net::Push<TitlePush> titleChanged{11101};

/// A title is new from its gain until it has been looked at.
int getNewTitleNum();
bool judgeTitleIsNew(int id);
void newTitleToOld(int id);

}  // namespace titleMod
