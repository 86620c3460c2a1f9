#include "tools/drive/places.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ranges>
#include <source_location>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/utf8.h"
#include "core/globals.h"
#include "platform/inspect.h"
#include "platform/layers.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "tools/drive/screen.h"
#include "ui/widgets/loadingView.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/popups.h"

namespace drive {
namespace {

/// Where a dialog's mask lies and its buttons seldom do.
constexpr std::array maskPoints{Point{3, 3}, Point{SCREEN_W - 3, HALF_H}, Point{3, SCREEN_H - 3}};
/// The classes that many dialogs share, which say nothing of which dialog it is.
constexpr std::array sharedKinds{"display::", "gameUiMod::", "uiMod::", "tabPanel::"};
constexpr std::size_t longestTextName = 8;
/// The frame of the messages that stand a moment and go.
constexpr std::string_view messageFrame = "box_tips_1";
/// The clouds that close over a change of scene and part again.
constexpr std::string_view cloudFrame = "cloud_left";
/// A shade this faint is not seen: it only keeps touches off.
constexpr double unseenAlpha = 0.05;
/// The scenes that are passed through by design: the login backdrop that every account result crosses in a frame.
constexpr std::array momentScenes{"sdks.accountSys.midScene"};
/// Where the shared widgets and the engine live: what they put up is named by the function that asked for it.
constexpr std::array sharedSources{"src/ui/", "src/platform/"};
/// The sides of a picture on a map that a player would tap: no mark, and no ground.
constexpr double smallestPicture = 40;
constexpr double largestPicture = 440;

// Without blanks, which part the tally's fields.
std::string kindOf(const display::DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) {
        name.erase(at, anonymous.size());
    }
    std::erase(name, ' ');
    return name;
}

// "void mail::{anonymous}::Box::askDelete(int)" or "...::build()::<lambda()>" is "mail::Box::askDelete"; a function
// of no namespace takes its file's name before it ("welfareParts::showRules"), and a lambda outside any function,
// such as a hook's answer, is named by its file: "messageAnswers".
std::string openerOf(const std::source_location& where) {
    std::string_view signature = where.function_name();
    signature = signature.substr(0, signature.find('('));
    if (const auto blank = signature.rfind(' '); blank != std::string_view::npos) signature.remove_prefix(blank + 1);
    std::string name(signature);
    constexpr std::string_view anonymous = "{anonymous}::";
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) {
        name.erase(at, anonymous.size());
    }
    if (const auto lambda = name.find("<lambda"); lambda != std::string::npos) name.erase(lambda);
    if (name.ends_with("::")) name.resize(name.size() - 2);
    // A function of no namespace, or a lambda outside any function, is told by its file.
    const auto file = std::filesystem::path(where.file_name()).stem().string();
    if (name.empty()) return file;
    if (name.find("::") == std::string::npos) return file + "::" + name;
    return name;
}

bool isShared(const std::source_location& where) {
    const std::string_view file = where.file_name();
    return std::ranges::any_of(sharedSources,
                               [&](std::string_view folder) { return file.find(folder) != std::string_view::npos; });
}

// A popup of the shared widgets, or a dialog of them over a mask, is named by its kind and the function that opened
// it: one confirm question per caller, one player card whatever name it shows. A mask that a shared widget laid
// under its own content says less than the group that the game put it in: it is named only when nothing else is.
std::optional<std::string> openerName(const display::DisplayObject& object, bool takesShared = true) {
    const auto named = [&](std::string_view kind, const std::source_location& where) -> std::optional<std::string> {
        // Options declared without braces know only their own constructor.
        const std::string_view function = where.function_name();
        if (function.empty() || function.find("Options::") != std::string_view::npos) return std::nullopt;
        if (!takesShared && isShared(where)) return std::nullopt;
        return fmt::format("{}@{}", kind, openerOf(where));
    };
    if (const auto* confirm = dynamic_cast<const gameUiMod::ConfirmDialogObject*>(&object)) {
        return named("confirm", confirm->openedAt());
    }
    if (const auto* bubble = dynamic_cast<const gameUiMod::BubblePopupObject*>(&object)) {
        return named("bubble", bubble->openedAt());
    }
    if (const auto* box = dynamic_cast<const gameUiMod::PopupBoxObject*>(&object)) {
        return named("popupBox", box->openedAt());
    }
    if (const auto* mask = dynamic_cast<const uiMod::MaskObject*>(&object)) return named("mask", mask->openedAt());
    return std::nullopt;
}

// A dialog of plain groups is named by the function that made its group, the innermost that the game made.
std::optional<std::string> makerName(const std::vector<Object>& path) {
    for (const auto& object : std::views::reverse(path)) {
        const auto* group = dynamic_cast<const display::GroupObject*>(object.get());
        if (!group || group->madeAt().line() == 0 || isShared(group->madeAt())) continue;
        return "dialog@" + openerOf(group->madeAt());
    }
    return std::nullopt;
}

bool isShared(const std::string& kind) {
    return std::ranges::any_of(sharedKinds, [&](std::string_view prefix) { return kind.starts_with(prefix); });
}

bool holdsDigit(const std::string& text) {
    return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool liesIn(Object object, const Object& ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

bool inScene(Object object) {
    for (; object; object = object->parent()) {
        if (dynamic_cast<const scenes::Scene*>(object.get())) return true;
    }
    return false;
}

// The child of `layer` that holds `object`, if any.
Object childHolding(const Group& layer, Object object) {
    for (; object; object = object->parent()) {
        if (object->parent() == layer) return object;
    }
    return {};
}

// From the popup layer's child down to a screen-wide listener that no scene holds, or nothing.
std::vector<Object> dialogPath() {
    for (const Point point : maskPoints) {
        const auto listener = listenerAt(point);
        if (!listener || !coversScreen(listener)) continue;
        // A scene's own input, or the shield that a change of scene holds over them all.
        if (inScene(listener) || listener->parent() == display::layers::scenes()) return {};
        std::vector<Object> path;
        for (Object object = listener; object; object = object->parent()) path.push_back(object);
        // The stage itself, then the layer above every scene that holds the popups; a screen put straight on the
        // stage is a dialog of its own.
        path.pop_back();
        if (!path.empty() && path.back() == globalGroup()) path.pop_back();
        if (path.empty()) return {};
        std::ranges::reverse(path);
        return path;
    }
    return {};
}

// The first text without digits of the dialog; a mask alone in the layer takes what lies above it there.
std::optional<std::string> firstText(const Object& dialog) {
    const Group layer = dialog->parent();
    const auto& children = layer->children();
    const auto lowest = std::ranges::find(children, dialog);
    const bool isMaskAlone = !dynamic_cast<const display::GroupObject*>(dialog.get());
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind != inspect::Item::Kind::text || item.name.empty() || holdsDigit(item.name)) continue;
        const auto holder = childHolding(layer, item.object);
        if (!holder) continue;
        if (isMaskAlone ? std::ranges::find(lowest, children.end(), holder) == children.end() : holder != dialog) {
            continue;
        }
        auto characters = utf8::decode(item.name);
        std::erase_if(characters, [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\u3000' || c == U'='; });
        if (characters.empty()) continue;
        characters.resize(std::min(characters.size(), longestTextName));
        return "\"" + utf8::encode(characters) + "\"";
    }
    return std::nullopt;
}

// Whether the dialog shows that picture; its mask may stand alone beside it.
bool shows(const Object& dialog, std::string_view picture) {
    return std::ranges::any_of(inspect::visibleItems(), [&](const inspect::Item& item) {
        return item.kind == inspect::Item::Kind::image && item.name == picture &&
               (liesIn(item.object, dialog) || item.object->parent() == dialog->parent());
    });
}

bool isBlocker(const Object& object) {
    return dynamic_cast<const uiMod::TouchBlockerObject*>(object.get()) != nullptr;
}

// What only keeps touches off the screen for a moment, while something moves: the clouds of a change of scene, or
// a blocker put up alone above every scene. It is no dialog that the player could stand on.
std::optional<std::string> momentName(const std::vector<Object>& path) {
    if (shows(path.front(), cloudFrame)) return "moment@changeEffect";
    if (const auto* blocker = dynamic_cast<const uiMod::TouchBlockerObject*>(path.front().get())) {
        return "moment@" + openerOf(blocker->openedAt());
    }
    // So is a plain shape, all but unseen, put alone above every scene: the account's screens keep touches off so
    // while one gives way to the next.
    const auto& only = *path.front();
    if (path.size() == 1 && typeid(only) == typeid(display::ShapeObject) &&
        only.alpha * static_cast<const display::ShapeObject&>(only).fill.a < unseenAlpha) {
        return "moment@unseenShade";
    }
    return std::nullopt;
}

std::optional<std::string> dialogName() {
    const auto path = dialogPath();
    if (path.empty()) return std::nullopt;
    for (const auto& object : path) {
        if (auto kind = kindOf(*object); !isShared(kind)) return kind;
    }
    // A message that stands a moment over everything and goes by itself, such as the reason of a refusal, is one
    // kind whatever it says; so is the veil of a request awaiting its reply, whose spinner shows only after a while.
    if (shows(path.front(), messageFrame)) return "message";
    if (gameUiMod::isLoadingShown() && (!dynamic_cast<const display::GroupObject*>(path.front().get()) ||
                                        (path.size() <= 2 && isBlocker(path.back())))) {
        return "awaitingReply";
    }
    if (auto moment = momentName(path)) return moment;
    // A popup put straight on the stage stands where the layer of popups would.
    const auto openedBy = [&](bool takesShared) -> std::optional<std::string> {
        if (const auto layer = path.front()->parent()) {
            if (auto opener = openerName(*layer, takesShared)) return opener;
        }
        for (const auto& object : path) {
            if (auto opener = openerName(*object, takesShared)) return opener;
        }
        return std::nullopt;
    };
    if (auto opener = openedBy(false)) return opener;
    if (auto maker = makerName(path)) return maker;
    if (auto opener = openedBy(true)) return opener;
    if (auto text = firstText(path.front())) return text;
    return kindOf(*path.front());
}

}  // namespace

std::vector<Point> picturesOfMap(const Object& listener, const std::vector<inspect::Item>& items) {
    std::vector<Point> pictures;
    if (!dynamic_cast<const display::GroupObject*>(listener.get()) || !inScene(listener)) return pictures;
    const Bounds screen{0, 0, SCREEN_W, SCREEN_H};
    for (const auto& item : items) {
        const auto& bounds = item.bounds;
        if (item.kind != inspect::Item::Kind::image || !screen.contains(bounds.center())) continue;
        if (std::min(bounds.width(), bounds.height()) < smallestPicture) continue;
        if (std::max(bounds.width(), bounds.height()) > largestPicture) continue;
        if (!liesIn(item.object, listener) || listenerAt(bounds.center()) != listener) continue;
        if (std::ranges::find(pictures, bounds.center()) == pictures.end()) pictures.push_back(bounds.center());
    }
    return pictures;
}

bool isOnScreen(const Object& listener) {
    const Object screen = scenes::overlay() ? Object(scenes::overlay()) : Object(scenes::current());
    return screen && liesIn(listener, screen);
}

std::string describeInputHolder() {
    const auto listener = listenerAt(SCREEN_CENTER);
    if (!listener) return "nothing takes touches";
    std::string chain = fmt::format("{} of {:.0f}x{:.0f}, alpha {}", kindOf(*listener), listener->contentWidth(),
                                    listener->contentHeight(), listener->alpha);
    for (Object object = listener->parent(); object; object = object->parent()) chain += " in " + kindOf(*object);
    return chain;
}

std::string currentPlace() {
    const auto& overlay = scenes::overlayName();
    std::string place = overlay.empty() ? scenes::currentName() : overlay;
    if (std::ranges::find(momentScenes, place) != momentScenes.end()) place = "moment@" + place;
    if (const auto dialog = dialogName()) place += ">" + *dialog;
    return place;
}

}  // namespace drive
