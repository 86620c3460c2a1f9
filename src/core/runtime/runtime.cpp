#include "core/runtime/runtime.h"

namespace runtime {
namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

std::string SysTime;
std::int64_t afterLoginSecond = 0;
bool alreadyLogin = false;
bool isDebug = false;
bool isLocalDataPlaintext = false;
bool appleVerify = false;
std::string sessionId;
std::string SK;
std::string httpUrl;

UiState ui;
ReportCounters report;
MailCounters mail;
WorldMapState worldMap;
LongmenCache longmenCache;

namespace data {
ROLE_DATA(Role);
ROLE_DATA(SequenceLoginDay);
ROLE_DATA(TodayFirstLogin);
ROLE_DATA(AddVipExp);
ROLE_DATA(IsVipLvUp);
ROLE_DATA(IsSignInAlliance);
ROLE_DATA(CanWorship);
ROLE_DATA(BeWorshipName);
ROLE_DATA(BeWorshipRegion);
ROLE_DATA(CurrentTitleId);
ROLE_DATA(NewTitle);
ROLE_DATA(UnverifyOrderNum);
}  // namespace data

const std::string& getRoleGuid() {
    return data::Role.RoleGuid;
}

bool onRoleChange(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void resetRoleData() {
    for (const auto& reset : resets()) {
        reset();
    }
    ui = {.hasLoadingImg = ui.hasLoadingImg};
}

}  // namespace runtime
