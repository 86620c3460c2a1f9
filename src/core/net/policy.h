#pragma once

/// How the request road treats an action, as its declaration (`core/net/action.h`) says.
namespace net {

/// What the player sees while the request is out.
enum class Loading {
    masked,    ///< the loading view, which takes every touch
    unmasked,  ///< the small corner spinner only; the screen stays usable
    none,      ///< nothing
};

struct Policy {
    Loading loading = Loading::masked;
    bool silentWhenLost = false;   ///< a lost connection gives up (`onUnanswered`) instead of offering to retry
    bool skipsReplyHooks = false;  ///< the common reply fields and the reply hooks do not run after it
    bool alsoPush = false;         ///< the same id is a push; its payload is declared beside it, in a model
    bool withoutRole = false;      ///< sent before a role is chosen, so without `Rid`
};

}  // namespace net
