#pragma once

#include <span>
#include <string_view>

/// How the request road treats an action, as its declaration (`core/net/action.h`) says.
namespace net {

/// What the player sees while the request is out.
enum class Loading {
    masked,    ///< the loading view, which takes every touch
    unmasked,  ///< the small corner spinner only; the screen stays usable
    none,      ///< nothing
};

/// How much of a reply is decoded: within the bounds of any answer (`core/net/wire.cpp`), or whole.
enum class AnswerSize { bounded, whole };

/// A ranking whose places come in any order: each of the lists directly in the reply's map keeps, of all its rows,
/// as many as a list may hold with the lowest `placeKey`, picked from the text before it is decoded.
struct BestPlaces {
    std::span<const std::string_view> lists;
    std::string_view placeKey;
};

struct Policy {
    Loading loading = Loading::masked;
    bool silentWhenLost = false;   ///< a lost connection gives up (`onUnanswered`) instead of offering to retry
    bool skipsReplyHooks = false;  ///< the common reply fields and the reply hooks do not run after it
    bool alsoPush = false;         ///< the same id is a push; its payload is declared beside it, in a model
    bool withoutRole = false;      ///< sent before a role is chosen, so without `Rid`
    AnswerSize answerSize = AnswerSize::bounded;
    const BestPlaces* bestPlaces = nullptr;  ///< the ranking that the reply brings, if any
};

}  // namespace net
