/*
 * Makes the server's side of a run unreliable in a repeatable way. While a Hostility object lives,
 * its hooks in the rig damage, delay, replace or drop replies and spoil pushes, and surprise sends
 * a known push at an arbitrary moment. The pushes come from the journey files and a built-in list,
 * and new ids are learned as they pass. All choices draw on one seeded generator, so an added or
 * reordered draw changes everything after it.
 */
#include "tools/drive/hostility.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "base/files.h"
#include "standin/save.h"
#include "tools/drive/line.h"

namespace drive {
namespace {

// Replies to actions numbered below this are left untouched by sabotage.
constexpr int firstGameAction = 10001;

/// The ten slots of a contest's pushes, the hegemony's ids first; the expedition's lie this far above them.
constexpr int firstHegemonyPush = 12001;
constexpr int lastHegemonyPush = 12010;
// A push 12003 is thus repeated as 12503.
constexpr int expeditionOffset = 500;
/// An id that the client never listens to.
constexpr int unknownPush = 19999;

// Every push of the features comes at any moment, also those that no journey spells out: the contest slots that
// the journeys leave out, the expedition's slots as the hegemony's, a competition goal, the unused slots and an
// unknown id.
void addPushesOfFeatures(std::vector<standin::Game::Push>& pushes) {
    const Value::List contestants{Value{{"type", 1}, {"num", 50}}};
    pushes.push_back(
        {firstHegemonyPush, Value{{"ManorId", 3},
                                  {"Status", 2},
                                  {"Extra", Value{{"Owner", "r-2"}, {"NickName", "燕南飞"}, {"ShortName", "天鹰"}}},
                                  {"RoleGuid", "r-2"},
                                  {"LeaveManor", 1},
                                  {"HomeNum", 40},
                                  {"Message", Value{{"EventType", 1}, {"ManorId", 3}, {"AName", "燕南飞"}}}}});
    pushes.push_back({firstHegemonyPush + 2, Value::map()});
    pushes.push_back({firstHegemonyPush + 3, Value{{"BeAccuseTime", "2024-05-15 10:05:00"}, {"CurrentAccuse", 3}}});
    pushes.push_back({firstHegemonyPush + 5, Value::map()});
    pushes.push_back({firstHegemonyPush + 8, Value{{"Manors", Value::list()}}});
    pushes.push_back({firstHegemonyPush + 7, Value{{"ManorDisciple", Value::list()}, {"HomeDisciple", contestants}}});
    pushes.push_back({10802, Value::map()});
    pushes.push_back({unknownPush, Value{{"Stat", 0}}});
    // Fixed before the loop, so that the appended copies are not visited. Elements are reached by
    // index because push_back may move the storage and invalidate iterators.
    const auto count = pushes.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (pushes[index].id < firstHegemonyPush || pushes[index].id > lastHegemonyPush) continue;
        pushes.push_back({pushes[index].id + expeditionOffset, pushes[index].body});
    }
}

std::vector<standin::Game::Push> knownPushes() {
    std::vector<standin::Game::Push> pushes;
    const auto folder = standin::sourcePath("tests/journeys/");
    for (const auto& name : files::listTree(folder)) {
        if (!name.ends_with(".journey")) continue;
        // A file that cannot be read counts as empty and adds nothing.
        std::istringstream journey(files::read(folder + name).value_or(""));
        for (std::string text; std::getline(journey, text);) {
            Line line(text);
            if (line.accept("push")) pushes.push_back({static_cast<int>(line.number()), line.json()});
        }
    }
    // Comes after the files, so that pushes of the contest range found in journeys get their
    // expedition copies too.
    addPushesOfFeatures(pushes);
    return pushes;
}

Value nonsense(Dice& dice) {
    // The values probe limits: both ends of a 32-bit integer, numbers beyond it, impossible and
    // remote dates, broken JSON, a very long text and empty containers.
    static const Value::List values{Value(),
                                    0,
                                    -1,
                                    987654,
                                    2147483647,
                                    -2147483648.0,
                                    9e18,
                                    1e300,
                                    0.5,
                                    true,
                                    "",
                                    "?",
                                    "{",
                                    "9999-99-99 99:99:99",
                                    "1970-01-01 00:00:00",
                                    "2999-01-01 00:00:00",
                                    std::string(2000, 'W'),
                                    Value::list(),
                                    Value::map(),
                                    Value::list({Value(), -1, "?", Value::map()})};
    return dice.pick(values);
}

// Spoils one place, at any depth: drops a field, repeats an item of a list, or puts nonsense in its place.
void spoil(Value& value, Dice& dice, bool isRoot) {
    // The descent ends at anything of size 0, or by a 15 % chance at each level below the root.
    // The root itself is not replaced, so the body stays the map or list that it was.
    if (value.size() == 0 || (!isRoot && dice.chance(15))) {
        if (!isRoot) value = nonsense(dice);
    } else if (value.isMap()) {
        auto& fields = value.editFields();
        const auto field = std::next(fields.begin(), dice.below(fields.size()));
        if (dice.chance(20)) {
            fields.erase(field);
        } else {
            spoil(field->second, dice, false);
        }
    } else if (dice.chance(15)) {
        // For a list below the root, that is 15 % of the remaining 85 %, about 13 %; otherwise the
        // descent goes on into one item.
        value.push(dice.pick(value.items()));
    } else {
        spoil(value.editItems()[dice.below(value.size())], dice, false);
    }
}

}  // namespace

Hostility::Hostility(Rig& rig, unsigned seed) : rig_(rig), dice_(seed), knownPushes_(knownPushes()) {
    // Both hooks keep a pointer to this object, so it must stay where it is until the destructor
    // has removed them, and the rig must outlive it.
    rig.traffic().saboteur = std::bind_front(&Hostility::sabotage, this);
    rig.server().pushFilter = [this](standin::Game::Push& push) {
        // Remembered before the damage, so the stored copy is intact. Only the first push of each
        // id is kept.
        if (std::ranges::count(knownPushes_, push.id, &standin::Game::Push::id) == 0) knownPushes_.push_back(push);
        if (dice_.chance(60)) damage(push.body);
    };
}

Hostility::~Hostility() {
    rig_.traffic().saboteur = nullptr;
    rig_.server().pushFilter = nullptr;
}

void Hostility::surprise() {
    // Picking from an empty list would divide by zero, hence the test.
    if (!knownPushes_.empty()) rig_.server().game().outbox.push_back(dice_.pick(knownPushes_));
}

void Hostility::sabotage(const std::string& name, std::optional<Value>& reply, Millis& delay) {
    if (Value(name).asInt() < firstGameAction) return;
    // Drawn apart from the chain below, so a reply can be both late and spoiled.
    if (dice_.chance(10)) delay = Millis(dice_.between(100, 8000));
    // Each chance applies to what the earlier ones left: 45 % are damaged, about 8 % become a
    // failure, 3 % vanish, 1 % turn into text that is no JSON, and some 43 % pass unchanged. The
    // reply must hold a value on entry.
    if (dice_.chance(45)) {
        damage(*reply);
    } else if (dice_.chance(15)) {
        reply = Value{{"Stat", dice_.pick(std::array{1, 1, 2, -1, 999, 10000, 10001, 10002})}, {"Info", "操作失败"}};
    } else if (dice_.chance(6)) {
        reply.reset();
    } else if (dice_.chance(2)) {
        reply = "<html>502</html>";
    }
}

void Hostility::damage(Value& body) {
    // One to four places are spoiled, and a later pass may hit what an earlier one put in.
    for (auto count = 1 + dice_.below(4); count > 0; --count) spoil(body, dice_, true);
}

}  // namespace drive
