/*
 * Answers what a buff is worth at present by summing its permanent amount and its running timed
 * parts from the buff cache. Before each sum the VIP layer is brought up to date, so a change of
 * VIP level or a lapse takes effect at the next read and needs no event. The cache itself notes
 * which level lies on it, and a partial update from the server lays that level on the new entries
 * again. Both forms of lookup, by number and by effect name, end in the same sum.
 */
#include "game/role/model/buffMod.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/rules/rounding.h"
#include "game/shop/model/vipMod.h"

namespace buffMod {
namespace {

using runtime::tBuffCache;

/// The cache's own note of the VIP level that lies over it, which a new cache therefore starts without.
constexpr const char* appliedLevelKey = "VipLv";

// Reads 0 from a cache without the note, because `[]` then creates an empty entry.
int appliedVipLevel() {
    return logicMod::toInt(logicMod::roundDown(tBuffCache[appliedLevelKey].AddValue.fixed));
}

// A negative change takes an amount off, and the floor keeps it from falling below 0: 10 off 6
// leaves 0. The type `none` changes neither part.
void updateBuffValues(const RoleBuffRow& buff, double change) {
    auto& amount = tBuffCache[buff.EffectProp].AddValue;
    if (buff.AddValueType == addValueType::fixed) amount.fixed = std::max(amount.fixed + change, 0.0);
    if (buff.AddValueType == addValueType::percent) amount.percent = std::max(amount.percent + change, 0.0);
}

/// Puts a level's privileges on or takes them off: all of them, or those that `only` names.
void updateVipBuffCache(int level, bool on, const BuffMap* only = nullptr) {
    const auto vip = vipMod::getVipCfg(level);
    if (!vip) return;
    for (const auto& [effect, value] : vip->privileges) {
        // With `only`, effects that the partial update did not name stay untouched, since they
        // carry the right privileges already.
        if (value <= 0 || (only && !only->contains(effect))) continue;
        if (const auto buff = getRoleBuffCfg(effect)) updateBuffValues(*buff, on ? value : -value);
    }
}

// Swaps the applied level for the due one. With level 5 noted and VIP lapsed, the values of level
// 5 come off and those of level 0 go on.
void refreshVipLayer() {
    const int level = runtime::data::Role.VipLv;
    if (level == 0) return;
    const int applied = appliedVipLevel();
    const int due = vipMod::checkVipIsActivate() ? level : 0;
    if (applied == due) return;
    updateVipBuffCache(applied, false);
    updateVipBuffCache(due, true);
    // Without this note the next read would lay the same level on a second time.
    tBuffCache[appliedLevelKey].AddValue.fixed = due;
}

// An unknown buff gives an empty addition, and a known one without a cache entry gives zeros with
// its own value type.
BuffAddition additionOf(Ref<const RoleBuffRow> buff) {
    refreshVipLayer();
    if (!buff) return {};
    const auto found = tBuffCache.find(buff->EffectProp);
    if (found == tBuffCache.end()) return {.valueType = buff->AddValueType};
    BuffAmount sum = found->second.AddValue;
    for (const auto& part : found->second.Extra) {
        if (serverClock::secondsUntil(part.endtime) <= 0) continue;
        sum.fixed += part.fixed;
        sum.percent += part.percent;
    }
    // The fixed part is rounded once, after the sum: 1.6 and 1.6 give 3, where rounding each would
    // give 2. The percentage keeps its fraction.
    return {logicMod::roundDown(sum.fixed), sum.percent, buff->AddValueType};
}

}  // namespace

Ref<const RoleBuffRow> getRoleBuffCfg(int kind) {
    return getSetting::TcRoleBuff.find(&RoleBuffRow::BuffType, kind);
}

Ref<const RoleBuffRow> getRoleBuffCfg(const std::string& effect) {
    return getSetting::TcRoleBuff.find(&RoleBuffRow::EffectProp, effect);
}

BuffAddition getBuffAddition(int kind) {
    return additionOf(getRoleBuffCfg(kind));
}

BuffAddition getBuffAddition(const std::string& effect) {
    return additionOf(getRoleBuffCfg(effect));
}

// A fixed 50 and 10 % on a base of 200 add 70. With the default base of 0 the percentage adds
// nothing.
double countAddValues(int kind, double base) {
    const auto buff = getBuffAddition(kind);
    return static_cast<double>(buff.fixed) + base * buff.percent / 100;
}

double countFinalValues(int kind, double base) {
    return base + countAddValues(kind, base);
}

// Uses the percentage alone; a fixed part of the buff has no influence here.
std::int64_t getBuffedTime(int kind, double seconds) {
    return logicMod::shortenByPercent(seconds, getBuffAddition(kind).percent);
}

void updateBuffCache(const BuffMap& cache, bool rewrite) {
    if (rewrite) {
        // The note of the applied level goes with the old entries, so the next read lays the VIP
        // layer on afresh.
        tBuffCache = cache;
        return;
    }
    // Read before the merge, so that nothing in the incoming entries can change it.
    const int applied = appliedVipLevel();
    for (const auto& [effect, entry] : cache) tBuffCache[effect] = entry;
    if (applied == 0) return;
    // The server's entries hold the privileges of level 0, and the rest of the cache those of the applied level.
    updateVipBuffCache(0, false, &cache);
    // With an incoming 30 %, 5 % at level 0 and 20 % at the applied level, the entry ends at 30 -
    // 5 + 20 = 45 %.
    updateVipBuffCache(applied, true, &cache);
}

void updateStatusCache(StatusMap cache) {
    runtime::tStatusCache = std::move(cache);
}

// A missing key and an absent value count as inactive, just as false does.
bool checkStatusCache(std::string_view key) {
    const auto found = runtime::tStatusCache.find(key);
    return found != runtime::tStatusCache.end() && !found->second.isAbsent() && found->second != Value(false);
}

}  // namespace buffMod
