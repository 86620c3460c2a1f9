#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/shared.h"
#include "game/account/channels/purchaseFields.h"

/// The channels that sign in and pay through an SDK of their own differ only in the choices below.
namespace channels {

enum class Start {
    immediate,             ///< The SDK needs no start.
    timed,                 ///< The login follows `INITTIME` later, behind the spinner.
    timedWithoutCallback,  ///< The same, and the start is not answered.
    callback,              ///< The start's answer leads on.
    callbackWithSpinner,
    callbackAndTimer,  ///< A login also follows half a second later, whatever the answer.
    answerIsLogin,     ///< The start is the only login there is.
};

/// What the start callback does for one status.
enum class Reaction { logIn, logInThenLogOut, logOutThenLogIn, takeUser, takePayment };
inline constexpr int anyStatus = -100;

enum class LoginCall { withCallback, withLeadingZero, withoutCallback };
/// When a failed login is started again.
enum class Retry { never, always, onStatusOne };
enum class KeptToken { none, ofLogin, ofCheck };

struct TokenCheck {
    std::optional<std::string> version;
    KeptToken keeps = KeptToken::none;
    bool alertsOnRefusal = false;
};

enum class Exit { none, confirm, byAnswer, byAnswerOnceLoggedIn, byAnyAnswer, shortlyAfterAnswer, byChannel };
enum class Toolbar { none, switched, switchedWithResume, shownOnEveryResume, popup };

/// The channel's own id of the product.
struct CatalogueId {};
/// A field of the reply to the order request.
struct FromOrder {
    const char* name;
};
using Argument = std::variant<Field, CatalogueId, FromOrder, Value>;

struct Payment {
    /// When there is one, it is posted to the token-check address first.
    std::vector<std::pair<std::string, Argument>> orderRequest;
    /// A channel without any takes no payments.
    std::vector<Argument> arguments;
    /// By price in yuan.
    std::map<std::string, int> catalogue;
    bool answersStartCallback = false;
};

struct Channel {
    std::string_view name;
    bool usesSecondOfferList = false;
    Start start = Start::immediate;
    /// Replaces `INITTIME`.
    std::optional<int> initTime;
    std::map<int, Reaction> onStart{{0, Reaction::logIn}};
    LoginCall loginCall = LoginCall::withCallback;
    Retry retry = Retry::never;
    std::optional<TokenCheck> tokenCheck;
    Exit exit = Exit::none;
    Toolbar toolbar = Toolbar::none;
    std::vector<Field> roleReport;
    bool reportsServer = false;
    bool sendsStatistics = false;
    bool offersRealName = false;
    Payment payment;
};

Ref<const Channel> findChannel(std::string_view name);

}  // namespace channels
