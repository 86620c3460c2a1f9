#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "base/record.h"
#include "platform/display.h"

namespace scenes {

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
};

namespace detail {
void wrongParams(const std::type_info& given);
}

/// A scene with parameters. They keep their defaults when the opener passes none. If `Params` is a `RECORD`, a
/// `Value` serves too, which is how a journey's `open` passes them.
template <class Params>
class SceneWith : public Scene {
public:
    void receive(const std::any& given) final {
        params = {};
        if (const auto* typed = std::any_cast<Params>(&given)) {
            params = *typed;
        } else if (const auto* value = std::any_cast<Value>(&given)) {
            if constexpr (requires(record::detail::Reader reader) { visitFields(params, reader); }) {
                record::merge(params, *value);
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

/// Gives a scene its dotted name, at the end of its source file:
///
///     const scenes::Entry<LoadingScene> entry{"scene.login.loadingScene"};
template <class Kind>
struct Entry {
    explicit Entry(std::string name) {
        define(std::move(name), [](const Group& parent) -> Shared<Scene> { return display::make<Kind>(parent); });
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
    /// Said by a tap's handler: a scene that is not built answers it with "尚未开放!".
    bool isTap = false;
};

/// A name without a scene counts as `notBuilt`. Closes the overlay, if there is one. Without an effect the old scene is hidden and destroyed before the new one
/// is created; with one, the new scene's `create` and `willShow` come before the old one's `didHide`.
void gotoScene(std::string_view name, Change change = {});
/// There is one overlay at a time: a new one replaces the last.
void showOverlay(std::string_view name, Change change = {});
void hideOverlay(Effect effect = Effect::none, Millis time = 500ms);

/// Whether a scene is destroyed when another takes its place. Overlays always are.
void setRecycleOnSceneChange(bool isOn);
/// Destroys a scene that is kept but not showing.
void removeScene(std::string_view name);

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
