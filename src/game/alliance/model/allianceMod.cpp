/*
 * Changes the runtime records of the player's membership and moves the player off alliance scenes.
 * Quitting empties the records first and leaves the map last, by way of leaveOverlayScene and
 * leaveAllianceScene, which do nothing unless the scene they ask about is the one shown. Rights
 * are looked up in the design table and titles in the settings, while bar updates reach the
 * current scene only if it implements MapBars.
 */
#include "game/alliance/model/allianceMod.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/friendDefendMod.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/role/model/buffMod.h"
#include "game/rules/rounding.h"
#include "platform/scene.h"

namespace allianceMod {
namespace {

using namespace runtime::data;

constexpr bool isShieldDonate = false;

void updateMapBar(MapBars::Bar bar) {
    if (const auto map = scenes::current().as<MapBars>()) map->updateTop(bar);
}

}  // namespace

bool checkIsApply(const std::string& allianceId) {
    return std::ranges::count(TbAllianceApply.own, allianceId, &AllianceApplication::AllianceId) > 0;
}

void addApplication(const std::string& allianceId) {
    TbAllianceApply.own.push_back({Role.RoleGuid, allianceId, serverClock::nowText()});
}

void setJoinAllianceTime(int more) {
    // The sum is made in 64 bits, so it cannot overflow an int before toInt narrows it.
    Role.JoinAllianceTime = logicMod::toInt(std::int64_t{Role.JoinAllianceTime} + more);
}

int getAllnSignNum() {
    return IsSignInAlliance == 0 ? 1 : 0;
}

std::vector<std::string> getPositionName() {
    return getSettingMod::getEnvCfg<std::vector<std::string>>("AllianceAuthTitle",
                                                              {"盟主", "副盟主", "长老", "精英", "成员"});
}

std::optional<std::string> getPositionName(int authLv) {
    auto title = nth(getPositionName(), authLv);
    // A blank title becomes no value, so callers have a single case to test.
    if (title.empty()) return {};
    return title;
}

bool checkIsAuthLv(int authLv, const std::string& right) {
    return getAllianceAuth(authLv).holds(right);
}

void quitAllianceDispose(const BuffMap& buffCache) {
    // AuthLv and TbAlliance are not reset in this function; a later join overwrites the rank and
    // the alliance's fields.
    TbAllianceMember.AllianceId.clear();
    TbAllianceMember.TotalDonate = 0;
    IsSignInAlliance = 0;
    TbAllianceApply = {};
    TbAllianceBuilding.clear();
    friendDefendMod::setAllFriendDefendBack();
    if (!buffCache.empty()) buffMod::updateBuffCache(buffCache);
    leaveOverlayScene();
}

void leaveAllianceScene(const std::string& sceneName, const std::function<void()>& before) {
    if (scenes::currentName() != sceneName) return;
    if (before) before();
    show::goTo({.sceneName = mapScenes::home});
}

void leaveOverlayScene() {
    leaveAllianceScene();
}

void leaveOverlayScene(const std::string& overlayName, const std::function<void()>& then) {
    if (scenes::overlayName() != overlayName) return;
    scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
    // Runs straight after the hide is asked for, not from a callback at the end of the 300 ms
    // slide.
    if (then) then();
}

void updateAllianceMapTop() {
    updateMapBar(MapBars::Bar::top);
}

void updateAllianceMapLeft() {
    updateMapBar(MapBars::Bar::left);
}

bool getIsShieldDonate() {
    return isShieldDonate;
}

Awards& shieldItemInList(Awards& list, const Awards& filter) {
    // Erases in place and returns the same list, so the caller's own awards change.
    std::erase_if(list, [&](const Award& award) {
        return std::ranges::any_of(
            filter, [&](const Award& hidden) { return hidden.Type == award.Type && hidden.Id == award.Id; });
    });
    return list;
}

}  // namespace allianceMod
