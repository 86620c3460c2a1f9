#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <stdexcept>

#include "base/files.h"
#include "base/json.h"
#include "platform/engine.h"
#include "platform/folders.h"
#include "standin/rows.h"
#include "standin/save.h"
#include "tools/drive/census.h"
#include "tools/drive/journey.h"
#include "tools/drive/ledger.h"
#include "tools/drive/lists.h"
#include "tools/drive/looks.h"
#include "tools/drive/monkey.h"
#include "tools/drive/openers.h"
#include "tools/patch/packer.h"

namespace drive {
namespace {

// The message is an argument, so it is built even when the condition holds; callers that quote a
// state call this after their wait, so that the text shows the final one.
void expect(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

Value optionalJson(Line& line) {
    return line.atEnd() ? Value() : line.json();
}

// A step of a path is a field's name, or FIELD=VALUE for that record of a list, which is added when it is missing.
Value& stepInto(Value& node, const std::string& step) {
    // The value is read as JSON first and kept as plain text if that fails: Id=5 looks for the
    // number 5, Id=abc for the text.
    const auto mark = step.find('=');
    if (mark == std::string::npos) return node[step];
    const auto value = step.substr(mark + 1);
    return standin::ensureRow(node, {{step.substr(0, mark), json::decode(value).value_or(value)}});
}

// Paths start inside RoleData unless their first step is Hidden or Services, which lie at the top
// of the save. Bag.Id=5.Num thus goes from RoleData to Bag, to its record with Id 5, to Num. Each
// dot splits, so a value within a step cannot contain one.
Value& follow(Value& save, const std::string& path) {
    const auto root = path.substr(0, path.find('.'));
    Value* node = root == "Hidden" || root == "Services" ? &save : &save["RoleData"];
    for (const auto step : std::views::split(path, '.')) node = &stepInto(*node, {step.begin(), step.end()});
    return *node;
}

void changeSave(Value& save, const std::string& path, const Value& value) {
    Value& node = follow(save, path);
    // A map with fields is merged, so fields that it does not name survive. An empty map replaces
    // the node instead, which is the way to clear it.
    if (node.isMap() && value.isMap() && value.size() > 0) {
        standin::merge(node, value);
    } else {
        node = value;
    }
}

void change(Journey& journey, const std::string& path, const Value& value) {
    // Before the start there is no game to change; the change is queued, and launch applies the
    // queue in order to the new save.
    if (!journey.rig.isStarted()) return journey.earlyChanges.push(Value::list({path, value}));
    auto& game = journey.rig.server().game();
    // The game is changed by a round trip: written out as a save, edited, and restored from it as
    // a whole.
    Value save = game.toSave();
    changeSave(save, path, value);
    game.restore(std::move(save));
}

void set(Journey& journey, Line& line) {
    // The path is read in a statement of its own because C++ does not fix the order in which
    // function arguments are evaluated, and both reads advance the line. Other commands with two
    // operands do the same.
    auto path = line.word();
    change(journey, path, line.json());
}

Launch readLaunch(Line& line) {
    Launch launch;
    while (!line.atEnd()) {
        if (line.accept("platform")) {
            launch.platform = line.word();
        } else if (line.accept("retail")) {
            launch.retail = line.word();
        } else if (line.accept("at")) {
            // Only the time is replaced: 2024-05-15 10:00:00 with 23:59:30 becomes 2024-05-15
            // 23:59:30. A launch time of 0 is taken to mean that the text could not be read.
            launch.date = launch.date.substr(0, launch.date.find(' ') + 1) + line.word();
            expect(launchTime(launch) != 0, "the time of day is written 23:59:30");
        } else if (line.accept("tables")) {
            // Downloading the tables implies a development build, so "build dev" need not be given
            // as well.
            launch.isDevelopment = launch.downloadsTables = true;
        } else {
            expect(line.accept("build") && line.accept("dev"), "unknown option");
            launch.isDevelopment = true;
        }
    }
    return launch;
}

void launch(Journey& journey, Line& line) {
    expect(!journey.rig.isStarted(), "already started");
    const auto name = line.word();
    const auto options = readLaunch(line);
    // The save is made for the launch time, so the options must be read first. The queued changes
    // go in before the server takes the save over, and the client starts last, when server and
    // account are in place.
    Value save = standin::namedSave(name, launchTime(options));
    for (const Value& early : journey.earlyChanges.items()) changeSave(save, early.at(0).asText(), early.at(1));
    journey.rig.startServer(std::move(save), options);
    journey.rig.rememberAccount();
    journey.rig.startClient();
}

void start(Journey& journey, Line& line) {
    // Looks at a copy of the line, so that the word is still there for launch to read as the name
    // of the save. With "none", the game itself need not be reached.
    const bool isFirstLaunch = Line(line).accept("none");
    launch(journey, line);
    expect(isFirstLaunch || journey.rig.reachGame(), "the game was not reached");
}

// Waits for the thing to appear, and a little for it to be uncovered and to come to rest.
Point aimAt(Rig& rig, Sought sought) {
    // Captures the sought thing by reference, so the change of mustBeUncovered below alters what
    // this same test asks.
    const auto isThere = [&] { return locate(sought).has_value(); };
    expect(rig.waitUntil(isThere), "not on screen");
    sought.mustBeUncovered = true;
    // If nothing uncovers it within 3 s, the flag falls back to false and the thing is aimed at
    // although covered.
    sought.mustBeUncovered = rig.waitUntil(isThere, 3s);
    auto place = locate(sought);
    rig.step();
    // At rest means that two successive looks lie less than half a point apart. The result is
    // ignored: something that still moves after 1 s is tapped where it was last seen.
    rig.waitUntil(
        [&] {
            const auto before = std::exchange(place, locate(sought));
            return before && place && (*before - *place).length() < 0.5;
        },
        1s);
    // The place was refreshed by the last look, so it is empty if the thing has vanished in the
    // meantime.
    expect(place.has_value(), "it left the screen before the tap");
    return *place;
}

void tap(Journey& journey, Line& line) {
    // A number next on the line means a point, tapped at once without looking for anything there;
    // otherwise the line describes what to find.
    journey.rig.tap(line.atNumber() ? line.point() : aimAt(journey.rig, line.sought()));
}

void drag(Journey& journey, Line& line) {
    const auto from = line.point();
    journey.rig.drag(from, line.point());
}

void pinch(Journey& journey, Line& line) {
    const auto center = line.point();
    journey.rig.pinch(center, line.number());
}

// With `now`, at this frame only.
Millis patience(Line& line) {
    return line.accept("now") ? 0ms : 10s;
}

void see(Journey& journey, Line& line) {
    const auto limit = patience(line);
    const auto sought = line.sought();
    expect(journey.rig.waitUntil([&] { return locate(sought).has_value(); }, limit), "not on screen");
}

void gone(Journey& journey, Line& line) {
    const auto limit = patience(line);
    const auto sought = line.sought();
    expect(journey.rig.waitUntil([&] { return !locate(sought); }, limit), "still on screen");
}

void scene(Journey& journey, Line& line) {
    const auto name = line.word();
    expect(journey.rig.waitUntil([&] { return isShowing(name); }), "another scene is showing");
}

// A field that travels as JSON text may be expected as the value that it spells.
/// Loosely, a number matches the same number written as text, as the development wire sends every field. `isTyped`
/// asks for the very kind as well: a number that went out as text matches no number.
bool hasFields(const Value& request, const Value& fields, bool isTyped) {
    // Fields that are not asked for are ignored, and an empty set of fields matches any request.
    return std::ranges::all_of(fields.fields(), [&](const auto& field) {
        if (isTyped) return request[field.first] == field.second;
        // The first test lets 5 match the text "5"; the second decodes a field that holds JSON
        // text and compares the result.
        return standin::matches(request, {field}) || standin::decoded(request[field.first]) == field.second;
    });
}

std::string listed(const std::vector<Value>& requests) {
    std::string lines = requests.empty() ? "none went out" : "these went out:";
    for (const Value& request : requests) lines += "\n  " + json::encode(request);
    return lines;
}

void sent(Journey& journey, Line& line) {
    // Held by reference, since requests made during the wait are added to this same list.
    auto& requests = journey.rig.traffic().requests(line.word());
    const bool isTyped = line.accept("typed");
    const Value fields = optionalJson(line);
    auto found = requests.end();
    const bool wasSent = journey.rig.waitUntil([&] {
        // Searched afresh at each try, because a growing vector may move its elements and leave an
        // older iterator dangling.
        found =
            std::ranges::find_if(requests, [&](const Value& request) { return hasFields(request, fields, isTyped); });
        return found != requests.end();
    });
    expect(wasSent, listed(requests));
    // Removes the match and all before it, so successive checks also prove the order: of A, B and
    // C, matching B leaves only C. Without fields, the whole list is cleared.
    requests.erase(requests.begin(), fields.isAbsent() ? requests.end() : found + 1);
}

// `list X Y rows N above A last L below B`: the innermost shown list whose window holds the point, with any of these
// figures: its shown rows, the room above the first, the foot of the last (both from the window's top, unscrolled) and
// the room that it lets scroll into sight below the last.
void list(Journey& journey, Line& line) {
    // Braces evaluate from left to right, so x is read before y.
    const Point point{line.number(), line.number()};
    std::map<std::string, double> wanted;
    while (!line.atEnd()) {
        const auto name = line.word();
        expect(name == "rows" || name == "above" || name == "last" || name == "below",
               "rows, above, last or below, not " + name);
        wanted[name] = line.number();
    }
    // Keeps the figures of the latest look for the failure message; still empty, it means that no
    // list held the point.
    std::string seen;
    const bool found = journey.rig.waitUntil([&] {
        const auto lists = shownLists();
        // Searched from the back, which relies on shownLists putting inner lists after those
        // around them.
        const auto inner = std::ranges::find_if(lists.rbegin(), lists.rend(),
                                                [&](const ListSight& sight) { return sight.window.contains(point); });
        if (inner == lists.rend()) return false;
        // "below" is derived: with the last row's foot at 300 and the end at 480, it is 180.
        const std::map<std::string, double> has{
            {"rows", inner->rows}, {"above", inner->first}, {"last", inner->last}, {"below", inner->end - inner->last}};
        seen = fmt::format("rows {} above {:g} last {:g} below {:g}", inner->rows, inner->first, inner->last,
                           inner->end - inner->last);
        // Only the figures named on the line are compared, each to within half a unit. If none is
        // named, finding a list is enough.
        return std::ranges::all_of(
            wanted, [&](const auto& figure) { return std::abs(has.at(figure.first) - figure.second) < 0.5; });
    });
    expect(found, seen.empty() ? "no list there" : "the list has " + seen);
}

void holds(Journey& journey, Line& line) {
    Value save = journey.rig.server().game().toSave();
    // follow may add a missing record, but only to this local save, which is not restored into the
    // game.
    const Value& found = follow(save, line.word());
    const Value wanted = line.json();
    // A map needs only its named fields to match, and loosely; any other value must be equal.
    expect(wanted.isMap() ? hasFields(found, wanted, false) : found == wanted, "it holds " + json::encode(found));
}

void agree(Journey& journey, Line&) {
    const auto differences = disagreements(journey.rig.server().game());
    expect(differences.empty(), differences);
}

void unsent(Journey& journey, Line& line) {
    const auto& requests = journey.rig.traffic().requests(line.word());
    // Gives the client one step to send what is due. Requests that an earlier "sent" has not
    // removed still count against this check.
    journey.rig.step();
    expect(requests.empty(), listed(requests));
}

void reply(Journey& journey, Line& line) {
    const auto name = line.word();
    journey.rig.traffic().plan(name, {.reply = line.json()});
}

void amend(Journey& journey, Line& line) {
    const auto name = line.word();
    journey.rig.traffic().plan(name, {.amendment = line.json()});
}

void delay(Journey& journey, Line& line) {
    const auto name = line.word();
    journey.rig.traffic().plan(name, {.delay = line.span()});
}

void push(Journey& journey, Line& line) {
    const auto id = static_cast<int>(line.number());
    journey.rig.server().game().push(id, line.json());
    journey.rig.wait(100ms);
}

void job(Journey& journey, Line& line) {
    const auto name = line.word();
    journey.rig.server().game().schedule(0, name, optionalJson(line));
    journey.rig.wait(1100ms);
}

void openByName(Journey& journey, Line& line) {
    const bool asScene = line.accept("scene");
    const auto name = line.word();
    open(name, optionalJson(line), asScene);
    journey.rig.wait(100ms);
}

void shot(Journey&, Line& line) {
    const auto folder = standin::sourcePath("build/shots");
    const auto name = line.word();
    expect(files::createFolder(folder) && engine::saveCapture(folder + "/" + name + ".png"), "cannot take the shot");
}

void write(Journey&, Line& line) {
    const auto path = folders::document(line.word());
    expect(files::write(path, line.word()), "cannot write the file");
}

void patchFile(Journey& journey, Line& line) {
    const auto source = journey.rig.folder() + "/patchSource";
    const auto published = journey.rig.folder() + "/patches";
    const auto path = source + "/" + line.word();
    // The content is a resource file after "from", otherwise the next word itself. A failed read
    // leaves it empty, and the check below then stops before writing.
    const auto content = line.accept("from") ? files::read(folders::resource(line.word())) : line.word();
    expect(content && files::write(path, *content), "cannot copy the file");
    // Packs the whole source folder, so files that earlier lines put there go into the patch too.
    patch::packFolder(source, published, {});
    // Services is a root of the save, and change queues when nothing runs yet, so this works
    // before the start as well.
    change(journey, "Services.PatchFolder", published);
}

void expectAmong(Rig& rig, std::vector<std::string>& events, const std::string& piece) {
    const auto holdsPiece = [&](const std::string& event) { return event.find(piece) != std::string::npos; };
    const bool happened = rig.waitUntil([&] { return std::ranges::any_of(events, holdsPiece); });
    expect(happened, fmt::format("there were only: {}", fmt::join(events, ", ")));
    // Forgets the match and all before it, so the next check has to find a later event. The search
    // cannot fail here, since the check above has passed.
    events.erase(events.begin(), std::ranges::find_if(events, holdsPiece) + 1);
}

void unheard(Journey& journey, Line& line) {
    const auto piece = line.word();
    journey.rig.step();
    auto& sounds = journey.rig.sounds;
    const auto holdsPiece = [&](const std::string& sound) { return sound.find(piece) != std::string::npos; };
    expect(std::ranges::none_of(sounds, holdsPiece), fmt::format("it was heard among: {}", fmt::join(sounds, ", ")));
    // Also forgets the sounds that did not match, so a later "heard" needs one played after this
    // line.
    sounds.clear();
}

void monkey(Journey& journey, Line& line) {
    // The members are initialized in order, so the line gives the steps, then the seed, then
    // perhaps "hostile".
    const MonkeyOptions options{.steps = static_cast<int>(line.number()),
                                .seed = static_cast<unsigned>(line.number()),
                                .isHostile = line.accept("hostile")};
    runMonkey(journey, options);
}

std::string roundName(const Journey& journey) {
    return journey.round() > 0 ? fmt::format("round {}", journey.round()) : "census";
}

/// The census of this line's first run, taken now if this is it.
const Census* earlierCensus(Journey& journey, const Census& now) {
    // Marks are kept by line number, so each line is compared with its own first run. The mark is
    // not replaced later, so slow growth adds up over the rounds instead of hiding in small
    // differences.
    const auto [mark, isFirst] = journey.censusMarks.try_emplace(journey.lineNumber(), now);
    return isFirst ? nullptr : &mark->second;
}

// What animates comes and goes with the time: the census holds the most of each kind over a few seconds, once what
// the last tap started has settled.
Census settledCensus(Journey& journey) {
    constexpr Millis settling = 1s;
    constexpr Millis sampled = 3s;
    journey.rig.wait(settling);
    Census most = takeCensus();
    for (Millis waited{}; waited < sampled; waited += engine::frameTime) {
        journey.rig.step();
        const Census now = takeCensus();
        for (auto& [kind, count] : most.counts) count = std::max(count, now.counts.at(kind));
        // The caches are not part of the comparison, so their latest size is enough.
        most.cached = now.cached;
        most.allocatedMegabytes = std::max(most.allocatedMegabytes, now.allocatedMegabytes);
        most.residentMegabytes = std::max(most.residentMegabytes, now.residentMegabytes);
    }
    // Weighing the stand-in copies its state, which is too slow for every frame.
    const Census last = takeCensus(&journey.rig);
    most.allocatedMegabytes = std::max(most.allocatedMegabytes, last.allocatedMegabytes);
    most.standInMegabytes = last.standInMegabytes;
    return most;
}

void counts(Journey& journey, Line& line) {
    const bool isSteady = line.accept("steady");
    const Census now = settledCensus(journey);
    fmt::print("{}: {}\n", roundName(journey), describe(now));
    // Without "steady" the numbers are only printed, and no mark is set for later rounds.
    if (!isSteady) return;
    if (const Census* earlier = earlierCensus(journey, now)) {
        const auto changes = changedCounts(*earlier, now);
        expect(changes.empty(), fmt::format("since the first time: {}", fmt::join(changes, ", ")));
    }
}

void memory(Journey& journey, Line& line) {
    expect(line.accept("within"), "memory within 5%");
    const auto limit = line.word();
    expect(limit.ends_with('%'), "memory within 5%");
    // stod stops at the percent sign: "5%" gives 5, hence a share of 0.05.
    const double share = std::stod(limit) / 100;
    const Census now = settledCensus(journey);
    const Census* earlier = earlierCensus(journey, now);
    // The first run has nothing to compare with and counts as no growth, so this check can fail
    // from the second round on. Shrinking memory passes too.
    const double growth = earlier ? memoryGrowth(*earlier, now) : 0;
    fmt::print(
        "{}: {:.2f} MB in use by the client ({:+.1f} %), {:.2f} MB by the stand-in and the rig, {:.1f} MB "
        "resident\n",
        roundName(journey), now.clientMegabytes(), 100 * growth, now.standInMegabytes, now.residentMegabytes);
    expect(growth <= share, fmt::format("the client's memory went from {:.2f} MB to {:.2f} MB",
                                        earlier ? earlier->clientMegabytes() : 0, now.clientMegabytes()));
}

using Command = void (*)(Journey&, Line&);

// Each entry has the same plain signature; the lambdas capture nothing, which is what lets them
// convert to function pointers.
const std::map<std::string, Command> commands{
    {"start", start},
    {"launch", launch},
    {"restart", [](Journey& journey, Line&) { journey.restart(); }},
    {"suspend", [](Journey& journey, Line&) { journey.rig.suspend(); }},
    {"resume", [](Journey& journey, Line&) { journey.rig.resume(); }},
    {"tap", tap},
    {"drag", drag},
    {"pinch", pinch},
    {"type", [](Journey& journey, Line& line) { journey.rig.type(line.word()); }},
    {"key", [](Journey& journey, Line& line) { journey.rig.pressKey(line.word()); }},
    {"wait", [](Journey& journey, Line& line) { journey.rig.wait(line.span()); }},
    {"see", see},
    {"gone", gone},
    {"look", look},
    {"tweened", tweened},
    {"scene", scene},
    {"heard", [](Journey& journey, Line& line) { expectAmong(journey.rig, journey.rig.sounds, line.word()); }},
    {"unheard", unheard},
    {"browsed", [](Journey& journey, Line& line) { expectAmong(journey.rig, journey.rig.openedUrls, line.word()); }},
    {"quits", [](Journey& journey, Line&) { expect(journey.rig.waitUntil(engine::isQuitting), "it still runs"); }},
    {"sent", sent},
    {"unsent", unsent},
    {"reply", reply},
    {"amend", amend},
    {"drop", [](Journey& journey, Line& line) { journey.rig.traffic().plan(line.word(), {.isDropped = true}); }},
    {"delay", delay},
    {"push", push},
    {"disconnect", [](Journey& journey, Line&) { journey.rig.server().dropPushConnections(); }},
    {"set", set},
    {"holds", holds},
    {"agree", agree},
    {"job", job},
    {"write", write},
    {"patch", patchFile},
    {"open", openByName},
    {"shot", shot},
    {"dump", [](Journey&, Line&) { fmt::print("{}{}", describeScreen(true), describeLists()); }},
    {"list", list},
    {"monkey", monkey},
    {"counts", counts},
    {"memory", memory},
};

}  // namespace

void runCommand(Journey& journey, Line& line) {
    // Reading the word advances the line, so the command finds its own operands next.
    const auto command = commands.find(line.word());
    expect(command != commands.end(), "unknown command");
    command->second(journey, line);
}

}  // namespace drive
