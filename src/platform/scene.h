#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/record.h"
#include "platform/display.h"

namespace scenes {

/// What a scene without parameters takes.
struct NoParams {};

/// A full screen, or an overlay above one. It is the group that holds its own objects, so it serves as their parent
/// and as the owner of its timers. A change asked for from inside one of the phases waits until the phase is over.
class Scene : public display::GroupObject {
public:
    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

    /// Takes what the opener passed, before `create` and before every later showing.
    virtual void receive(const std::any&) {}

    using ParamsType = NoParams;
};

namespace detail {
void wrongParams(const std::type_info& given);
void unknownParam(const std::type_info& params, const std::string& field);

struct FieldNames {
    std::vector<std::string_view> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.push_back(record::detail::wireName(name));
    }
};

/// Records a fault for each field of `value` that `Params` lacks, so that a misspelt one does not pass unseen.
template <class Params>
void checkFields(Params& params, const Value& value) {
    FieldNames fields;
    visitFields(params, fields);
    for (const auto& [key, field] : value.fields()) {
        if (std::ranges::find(fields.names, key) == fields.names.end()) unknownParam(typeid(Params), key);
    }
}
}  // namespace detail

/// A scene with parameters. They keep their defaults when the opener passes none. If `Params` is a `RECORD`, a
/// `Value` serves too, which is how data and a journey's `open` pass them; a field that the record lacks is a fault.
template <class Params>
class SceneWith : public Scene {
public:
    using ParamsType = Params;

    void receive(const std::any& given) final {
        params = {};
        if (const auto* typed = std::any_cast<Params>(&given)) {
            params = *typed;
        } else if (const auto* value = std::any_cast<Value>(&given)) {
            if constexpr (requires(record::detail::Reader reader) { visitFields(params, reader); }) {
                detail::checkFields(params, *value);
                record::merge(params, *value);
            } else {
                detail::wrongParams(given.type());
            }
        } else if (given.has_value()) {
            detail::wrongParams(given.type());
        }
    }

protected:
    void release() override { params = {}; }

    Params params{};
};

void define(std::string name, std::function<Shared<Scene>(const Group& parent)> factory);

template <class Params>
struct Door;

/// Gives a scene its dotted name, at the end of its source file, from the `Door` in its header:
///
///     const scenes::Entry<LoadingScene> entry{loginScenes::loading};
template <class Kind>
struct Entry {
    explicit Entry(std::string name) {
        define(std::move(name), [](const Group& parent) -> Shared<Scene> { return display::make<Kind>(parent); });
    }
    template <class Params>
    explicit Entry(const Door<Params>& door) : Entry(std::string(door.name)) {
        static_assert(std::is_same_v<Params, typename Kind::ParamsType>, "the door and its scene take other params");
    }
};

/// `slide…` moves both scenes that way; `from…` brings the new one in over the old.
enum class Effect {
    none,
    fade,
    crossFade,
    slideLeft,
    slideRight,
    slideUp,
    slideDown,
    fromLeft,
    fromRight,
    fromTop,
    fromBottom
};

struct Change {
    std::any params;
    Effect effect = Effect::none;
    Millis time = 500ms;
    /// For overlays: keeps touches and taps from the scene beneath.
    bool isModal = true;
};

/// A name without a scene is a fault and changes nothing. Closes the overlay, if there is one. Without an effect the
/// old scene is hidden and destroyed before the new one is created; with one, the new scene's `create` and `willShow`
/// come before the old one's `didHide`.
void gotoScene(std::string_view name, Change change = {});
/// There is one overlay at a time: a new one replaces the last.
void showOverlay(std::string_view name, Change change = {});
void hideOverlay(Effect effect = Effect::none, Millis time = 500ms);

/// A `Change` without its parameters, which a `Door` passes typed.
struct Transition {
    Effect effect = Effect::none;
    Millis time = 500ms;
    bool isModal = true;
};

/// A scene's dotted name with the type of its parameters, declared in a small header beside the scene, so that
/// openers cannot pass the wrong ones:
///
///     struct BagShopParams { int showTabId = 1; };
///     RECORD(BagShopParams, showTabId)
///     inline constexpr scenes::Door<BagShopParams> bagShop{"scene.bagShop.bagShopScene"};
///
///     bagShop.show({.showTabId = 2}, {.effect = scenes::Effect::fromBottom, .time = 400ms});
///
/// Without `Params` the scene keeps its defaults.
template <class Params = NoParams>
struct Door {
    const char* name;

    void go(Transition transition = {}) const { gotoScene(name, change({}, transition)); }
    void go(Params params, Transition transition = {}) const { gotoScene(name, change(std::move(params), transition)); }
    void show(Transition transition = {}) const { showOverlay(name, change({}, transition)); }
    void show(Params params, Transition transition = {}) const {
        showOverlay(name, change(std::move(params), transition));
    }

    static Change change(std::any params, const Transition& transition) {
        return {std::move(params), transition.effect, transition.time, transition.isModal};
    }
};

/// Whether a scene is destroyed when another takes its place. Overlays always are.
void setRecycleOnSceneChange(bool isOn);

bool isDefined(std::string_view name);
/// Empty when there is none.
const std::string& currentName();
const std::string& previousName();
const std::string& overlayName();
Shared<Scene> current();
Shared<Scene> overlay();

/// For the engine.
void reset();

}  // namespace scenes
