/*
 * Keeps track of which titles the lord has earned, which one is worn and which gains have not been
 * looked at. `getTitleData` stores the server's reply in `titles`, and the lookups by id search
 * that stored reply, so they are as fresh as the last one. Pushes reach `updateCurTitle`, which
 * notes a gain in `NewTitle` and announces it by event; `newTitleToOld` takes it out again.
 */
#include "game/role/model/titleMod.h"

#include "core/net/push.h"
#include "core/runtime/roleData.h"
#include "core/runtime/runtime.h"
#include "game/common/model/celebrate.h"
#include "game/common/model/show.h"
#include "game/role/model/actions.h"
#include "game/role/model/events.h"

namespace getSetting {
DesignTable<TitleRow> TcTitle{"TcTitle"};
}

namespace titleMod {
namespace {

using roleActions::TitleReply;

using runtime::data::NewTitle;

extern TitleReply titles;
ROLE_DATA(titles);

// Returns a copy, so a result stays valid when a later reply replaces the lists.
std::optional<TitleEntry> findEntry(const std::vector<TitleEntry>& entries, int id) {
    const auto found = std::ranges::find(entries, id, &TitleEntry::TitleId);
    if (found == entries.end()) return {};
    return *found;
}

}  // namespace

const std::vector<TitleRow>& getTcTitle() {
    return getSetting::TcTitle.rows();
}

Ref<const TitleRow> getTcTitleFromId(int id) {
    return getSetting::TcTitle.find(&TitleRow::Id, id);
}

Ref<const TitleRow> getCurTitleData() {
    return getTcTitleFromId(runtime::data::CurrentTitleId.value_or(0));
}

void getTitleData(std::function<void()> done) {
    roleActions::titles.send({}, [done](const TitleReply& reply) {
        titles = reply;
        runtime::data::CurrentTitleId = reply.CurrentTitleId;
        if (done) done();
    });
}

std::optional<TitleEntry> getTitleDataFromId(int id) {
    const auto common = findEntry(titles.CommonTitleList, id);
    return common ? common : findEntry(titles.SpecialTitleList, id);
}

// An achievement title counts once its progress reaches the target: 5 of 5 is owned, 4 of 5 is
// not. An id in neither list, or a common entry without `Schedule`, gives false.
bool getTitleStatus(int id) {
    const auto common = findEntry(titles.CommonTitleList, id);
    const auto special = findEntry(titles.SpecialTitleList, id);
    return (common && common->Schedule && common->Schedule->Num >= common->Schedule->All) ||
           (special && special->State == 1);
}

void setTitle(int id, std::function<void()> done) {
    const auto worn = getCurTitleData();
    // No worn title compares as 0, so asking for 0 then also ends here. `done` is not called on
    // this path.
    if (id == (worn ? worn->Id : 0)) {
        return show::messageAt("当前称号与选中称号一致，无需更改", HALF_H);
    }
    roleActions::wearTitle.send({.TitleId = id}, [done](const TitleReply& reply) {
        runtime::data::CurrentTitleId = reply.CurrentTitleId;
        show::message("更换称号成功");
        if (done) done();
    });
}

void updateCurTitle(int getFlag, int titleId) {
    if (getFlag == 0) runtime::data::CurrentTitleId = 0;
    if (getFlag != 1) return;
    // Looking at a title clears one entry, and a title without a row cannot be looked at.
    if (getTcTitleFromId(titleId) && !judgeTitleIsNew(titleId)) NewTitle.push_back(titleId);
    // `NewTitle` is filled before this, since listeners read `getNewTitleNum` to set their red
    // dots.
    eventManager::dispatchEvent(events::titleAchieve, {titleId});
    celebrate::title(titleId);
}

int getNewTitleNum() {
    return static_cast<int>(NewTitle.size());
}

bool judgeTitleIsNew(int id) {
    return std::ranges::find(NewTitle, id) != NewTitle.end();
}

void newTitleToOld(int id) {
    std::erase(NewTitle, id);
    eventManager::dispatchEvent(events::titleNewToOld);
}

}  // namespace titleMod

namespace {

const net::Heard heard{[] {
    titleMod::titleChanged.listen([](const auto& push) { titleMod::updateCurTitle(push.GetFlag, push.TitleId); });
}};

}  // namespace
