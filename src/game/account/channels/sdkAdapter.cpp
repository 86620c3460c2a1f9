#include "game/account/channels/channelAdapter.h"
#include "game/account/channels/nativeChannel.h"
#include "game/account/channels/sdkChannels.h"
#include "game/account/model/accountNet.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/account/screens/accountTools.h"
#include "platform/engine.h"
#include "platform/timer.h"

namespace channels {
namespace {

enum ToolbarCommand { showToolbar = 1, hideToolbar = 2 };
enum Age { adult = 0, minor = 1 };

Value resolve(const Argument& argument, const Payment& payment, const Value& order = {}) {
    if (const auto* field = std::get_if<Field>(&argument)) return valueOf(*field);
    if (const auto* wanted = std::get_if<FromOrder>(&argument)) return order[wanted->name];
    if (const auto* constant = std::get_if<Value>(&argument)) return *constant;
    const auto product = payment.catalogue.find(valueOf(Field::yuan).asText());
    return product == payment.catalogue.end() ? Value() : Value(product->second);
}

void callPay(const Payment& payment, const Value& order = {}) {
    Value::List arguments;
    for (const auto& argument : payment.arguments) arguments.push_back(resolve(argument, payment, order));
    nativeBridge::pay(std::move(arguments), payment.answersStartCallback ? nullptr : sdkFunc::payOnComplete);
}

void orderAndPay(const Payment& payment) {
    accountNet::Form fields;
    for (const auto& [name, argument] : payment.orderRequest) fields.emplace_back(name, resolve(argument, payment));
    accountNet::ask(sdkConfClass::getLoginCheckURL(), fields, [payment](const accountNet::Answer& answer) {
        if (answer.errCode == 0) callPay(payment, answer.fields);
    });
}

void quitIfConfirmed(const ChannelResult& answer) {
    if (answer.succeeded()) engine::quit();
}

void quitShortlyIfConfirmed(const ChannelResult& answer) {
    if (answer.succeeded()) timer::exempt(timer::after(noOwner, 100ms, engine::quit));
}

/// Any channel of `sdkChannels`.
class SdkAdapter : public ChannelAdapter {
public:
    explicit SdkAdapter(const Channel& channel) : channel_(channel) {}

    void init(EntryMode) override {
        if (channel_.usesSecondOfferList) useSecondOfferList();
        if (channel_.initTime) sdkConfig().INITTIME = *channel_.initTime;
        const auto onStart = std::bind_front(&SdkAdapter::deleInit, this);
        switch (channel_.start) {
            case Start::immediate:
                return login();
            case Start::timed:
                return startAndWait(onStart);
            case Start::timedWithoutCallback:
                return startAndWait({});
            case Start::callback:
                return nativeBridge::init(onStart);
            case Start::callbackWithSpinner:
                accountTools::createLoding();
                return nativeBridge::init(onStart);
            case Start::callbackAndTimer:
                timer::after(noOwner, 500ms, [this] { login(); });
                return nativeBridge::init(onStart);
            case Start::answerIsLogin:
                return nativeBridge::init(std::bind_front(&SdkAdapter::deleLogin, this));
        }
    }

    void showBuoy() override {
        if (hasSwitchedToolbar()) nativeBridge::toolbar({showToolbar});
        if (channel_.toolbar == Toolbar::shownOnEveryResume) nativeBridge::toolbar();
        if (channel_.toolbar == Toolbar::popup) nativeBridge::popup();
    }

    void hideBuoy() override {
        if (hasSwitchedToolbar()) nativeBridge::toolbar({hideToolbar});
    }

    void appResume() override {
        if (channel_.toolbar == Toolbar::switchedWithResume) nativeBridge::resume();
        if (channel_.toolbar == Toolbar::shownOnEveryResume) showBuoy();
    }

    void appExit() override {
        switch (channel_.exit) {
            case Exit::none:
                return;
            case Exit::confirm:
                return accountTools::confirmExit();
            case Exit::byAnswer:
                return nativeBridge::exit(quitIfConfirmed);
            case Exit::byAnswerOnceLoggedIn:
                return isLoggedIn_ ? nativeBridge::exit(quitIfConfirmed) : login();
            case Exit::byAnyAnswer:
                return nativeBridge::exit([](const ChannelResult&) { engine::quit(); });
            case Exit::shortlyAfterAnswer:
                return nativeBridge::exit(quitShortlyIfConfirmed);
            case Exit::byChannel:
                return nativeBridge::exit();
        }
    }

    bool offersRealName() const override { return channel_.offersRealName; }

    void register_(const std::string&) override {
        if (offersRealName()) nativeBridge::register_(sdkConfClass::getThirdPlatformUID());
    }

    void anti() override {
        if (!offersRealName()) return;
        nativeBridge::anti(sdkConfClass::getToken(), sdkConfClass::getThirdPlatformUID(), [](const ChannelResult& age) {
            constexpr double toastWidth = 300;
            if (age.statusCode == adult) accountTools::showStateInfo("已成年", toastWidth);
            if (age.statusCode == minor) accountTools::showStateInfo("未成年", toastWidth);
        });
    }

    void sendRoleInfo() override {
        if (!channel_.roleReport.empty()) nativeBridge::subData(valuesOf(channel_.roleReport));
    }

    void sendServerID(const std::string& zoneId) override {
        if (channel_.reportsServer) nativeBridge::server(zoneId);
    }

    void spLoginPay(const StatisticReport& report) override {
        if (channel_.sendsStatistics) sendStatistics(report);
    }

    void pay() override {
        if (!channel_.payment.orderRequest.empty()) return orderAndPay(channel_.payment);
        if (!channel_.payment.arguments.empty()) callPay(channel_.payment);
    }

private:
    bool hasSwitchedToolbar() const {
        return channel_.toolbar == Toolbar::switched || channel_.toolbar == Toolbar::switchedWithResume;
    }

    void startAndWait(ChannelCallback onStart) {
        nativeBridge::init(std::move(onStart));
        accountTools::createLoding();
        timer::after(noOwner, Millis(sdkConfig().INITTIME), [this] {
            accountTools::cancelLoading();
            login();
        });
    }

    void deleInit(const ChannelResult& result) {
        if (channel_.start == Start::callbackWithSpinner) accountTools::cancelLoading();
        auto reaction = channel_.onStart.find(result.statusCode);
        if (reaction == channel_.onStart.end()) reaction = channel_.onStart.find(anyStatus);
        if (reaction == channel_.onStart.end()) return;
        switch (reaction->second) {
            case Reaction::logIn:
                return login();
            case Reaction::logInThenLogOut:
                login();
                return sdkFunc::logout();
            case Reaction::logOutThenLogIn:
                sdkFunc::logout();
                return login();
            case Reaction::takeUser:
                return signInAs(result.uid);
            case Reaction::takePayment:
                return sdkFunc::payOnComplete({.statusCode = 0, .orderId = result.orderId});
        }
    }

    void login() {
        isLoggedIn_ = false;
        const auto onLogin = std::bind_front(&SdkAdapter::deleLogin, this);
        switch (channel_.loginCall) {
            case LoginCall::withCallback:
                return nativeBridge::login({}, onLogin);
            case LoginCall::withLeadingZero:
                return nativeBridge::login({Value(0)}, onLogin);
            case LoginCall::withoutCallback:
                return nativeBridge::login({});
        }
    }

    void deleLogin(const ChannelResult& result) {
        isLoggedIn_ = result.succeeded();
        if (isLoggedIn_) return channel_.tokenCheck ? loginCheck(result.token) : signInAs(result.uid);
        if (channel_.retry == Retry::always || (channel_.retry == Retry::onStatusOne && result.statusCode == 1))
            login();
    }

    void loginCheck(const std::string& token) {
        const accountNet::Form fields{{"token", token}, {"version", record::write(channel_.tokenCheck->version)}};
        accountNet::ask(sdkConfClass::getLoginCheckURL(), fields, [this, token](const accountNet::Answer& answer) {
            const auto& check = *channel_.tokenCheck;
            if (answer.errCode == 0) {
                if (check.keeps == KeptToken::ofLogin) sdkConfClass::setToken(token);
                if (check.keeps == KeptToken::ofCheck) sdkConfClass::setToken(answer.fields["accessToken"].asText());
                signInAs(answer.fields["userId"].asText());
            } else if (answer.isNetworkError || check.alertsOnRefusal) {
                accountTools::showEnterAlert(
                    {.str = "登录验证失败, 请重新登录", .isEnter = true, .okListener = [this] { login(); }});
            }
        });
    }

    const Channel& channel_;
    bool isLoggedIn_ = false;
};

}  // namespace

AdapterPointer createSdkAdapter(std::string_view name) {
    const auto channel = findChannel(name);
    return channel ? std::make_unique<SdkAdapter>(*channel) : nullptr;
}

}  // namespace channels
