#include "game/account/model/accountData.h"

#include <algorithm>

#include "base/digest.h"
#include "game/account/model/accountNet.h"
#include "game/account/model/accountView.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/account/model/trackMod.h"

namespace accountData {
namespace {

using accountNet::Form;
using ReplyListener = std::function<void(const Value&)>;

constexpr int quickStartAction = 1009;
constexpr auto fetchFailed = "数据获取失败";

struct ListedAccount {
    std::string Account;
    AccountKind Status = AccountKind::unknown;
};
RECORD(ListedAccount, Account, Status)

bool offersSavedAccounts = false;

/// Adds the build's ids, which every action that signs in carries.
Form ofThisBuild(Form fields) {
    fields.emplace_back("RetailId", sdkConfClass::getRetailId());
    fields.emplace_back("ProjectId", sdkConfig().PROJECTID);
    return fields;
}

Form ofThisDevice(Form fields) {
    fields.emplace_back("DeviceId", sdkConfClass::getDeiceID());
    fields.emplace_back("DeviceType", trackMod::deviceType());
    fields.emplace_back("DeviceOs", trackMod::deviceOs());
    return ofThisBuild(std::move(fields));
}

struct Failure {
    std::string networkToast = "网络连接错误";
    std::function<void()> listener;
};

/// For what the player can simply press again: a failure is a toast.
void submit(int actionId, Form fields, ReplyListener onSuccess, const Failure& failure = {}) {
    const auto fail = [failure](const std::string& toast) {
        accountView::stateInfo(toast);
        if (failure.listener) failure.listener();
    };
    accountNet::networkRequest({.actionId = actionId,
                                .data = std::move(fields),
                                .isDefErrAlert = true,
                                .successListener = std::move(onSuccess),
                                .failListener = [fail](const Value& reply) { fail(reply["Info"].asText()); },
                                .netErrorListener = [fail, failure] { fail(failure.networkToast); }});
}

/// For what nothing can go on without: after a network error the only way on is to send it again.
void insist(int actionId, const Form& fields, const ReplyListener& onSuccess) {
    const auto showRefusal = [](const Value& reply) {
        accountView::stateInfo(fetchFailed);
        accountView::alert({.str = reply["Info"].asText()});
    };
    const auto offerRetry = [=] {
        accountView::stateInfo(fetchFailed);
        accountView::alert({.str = "网络连接失败, 请重新连接", .isEnter = true, .okListener = [=] {
                                insist(actionId, fields, onSuccess);
                            }});
    };
    accountNet::networkRequest({.actionId = actionId,
                                .data = fields,
                                .isDefErrAlert = true,
                                .successListener = onSuccess,
                                .failListener = showRefusal,
                                .netErrorListener = offerRetry});
}

void fetchAccountList(std::function<void()> next) {
    offersSavedAccounts = false;
    const auto keepList = [next = std::move(next)](const Value& reply) {
        std::vector<SavedAccount> accounts;
        for (const auto& listed : record::read<std::vector<ListedAccount>>(reply["UserList"])) {
            accounts.push_back({.name = listed.Account, .state = listed.Status});
        }
        localAccountFile::setAccounts(std::move(accounts));
        offersSavedAccounts = true;
        next();
    };
    accountNet::networkRequest(
        {.actionId = sdkConfig().ACTIONID_6,
         .data = {{"RetailId", sdkConfClass::getRetailId()}, {"DeviceId", sdkConfClass::getDeiceID()}},
         .successListener = keepList,
         .failListener = [](const Value&) { accountView::stateInfo(fetchFailed); },
         .netErrorListener = [] { accountView::stateInfo(fetchFailed); }});
}

void keepRouteData(const Value& reply) {
    sdkConfClass::setRouteData(record::read<RouteData>(reply));
    const auto& servers = sdkConfClass::getRouteData().Root.servers;
    if (!servers.empty()) sdkConfClass::setSID(servers.front().id);
}

AccountRecord takeAccount(const Value& reply, LoginKind kind) {
    auto account = record::read<AccountRecord>(reply);
    account.stateIndex = kind;
    sdkConfClass::setUID(account.Uid);
    return account;
}

AccountRecord takeAccount(const Value& reply, LoginKind kind, const Credentials& typed) {
    auto account = takeAccount(reply, kind);
    account.Account = typed.account;
    account.Password = typed.password;
    return account;
}

void saveFirst(const AccountRecord& account, AccountKind state, const std::string& replacedName) {
    localAccountFile::addAccount(replacedName, {account.Account, account.Password, state});
    sdkConfClass::setCurAccount(account.Account);
}

AccountKind savedStateOf(const std::string& name) {
    const auto& accounts = localAccountFile::get().accounts;
    const auto found = std::ranges::find(accounts, name, &SavedAccount::name);
    return found == accounts.end() ? AccountKind::unknown : found->state;
}

void reportLogin(const AccountRecord& account) {
    sdkFunc::spLoginPay({.cmd = Statistic::spLogin, .uid = account.Uid});
}

}  // namespace

std::string passwordDigest(const Credentials& credentials) {
    const auto plain = digest::md5(credentials.password);
    if (!sdkConfig().CRYPTOSALTMD5) return plain;
    const auto half = plain.size() / 2;
    return digest::md5(plain.substr(0, half) + credentials.account + plain.substr(half));
}

void getServerList(std::function<void()> onArrival) {
    const Form fields{{"RetailId", sdkConfClass::getRetailId()},
                      {"GameId", sdkConfig().GAMEID},
                      {"ProductId", sdkConfig().PRODUCTID},
                      {"Ver", sdkConfig().VERSION}};
    insist(sdkConfig().ACTIONID_1, fields, [=](const Value& reply) {
        keepRouteData(reply);
        if (hasLocalAccount()) return onArrival();
        fetchAccountList(onArrival);
    });
}

void loginFunc(const Credentials& credentials, AccountCallback onSuccess, std::function<void()> onFailure) {
    const auto fields = ofThisBuild({{"Account", credentials.account},
                                     {"Password", passwordDigest(credentials)},
                                     {"DeviceId", sdkConfClass::getDeiceID()}});
    const auto finish = [=](const Value& reply) {
        const auto account = takeAccount(reply, LoginKind::login, credentials);
        reportLogin(account);
        saveFirst(account, savedStateOf(account.Account), account.Account);
        onSuccess(account);
    };
    submit(sdkConfig().ACTIONID_2, fields, finish, {.listener = std::move(onFailure)});
}

void registerFunc(const Credentials& credentials, AccountCallback onSuccess) {
    const auto fields = ofThisDevice({{"Account", credentials.account},
                                      {"Password", passwordDigest(credentials)},
                                      {"Status", AccountKind::registered}});
    submit(sdkConfig().ACTIONID_3, fields, [=](const Value& reply) {
        const auto account = takeAccount(reply, LoginKind::registration, credentials);
        accountView::stateInfo("注册成功");
        saveFirst(account, AccountKind::registered, account.Account);
        sdkFunc::register_(account.Uid);
        onSuccess(account);
    });
}

void modifyPwd(const Credentials& old, const std::string& newPassword, AccountCallback onSuccess) {
    const Credentials changed{old.account, newPassword};
    const auto fields = ofThisBuild(
        {{"Account", old.account}, {"OldPassword", passwordDigest(old)}, {"NewPassword", passwordDigest(changed)}});
    submit(sdkConfig().ACTIONID_4, fields, [=](const Value& reply) {
        accountView::stateInfo("修改成功");
        const auto account = takeAccount(reply, LoginKind::login, changed);
        saveFirst(account, savedStateOf(account.Account), account.Account);
        onSuccess(account);
    });
}

void accountBinding(const Credentials& guest, const Credentials& bound, AccountCallback onSuccess) {
    const auto fields = ofThisBuild({{"OldAccount", guest.account},
                                     {"OldPassword", passwordDigest(guest)},
                                     {"NewAccount", bound.account},
                                     {"NewPassword", passwordDigest(bound)}});
    const auto finish = [=](const Value& reply) {
        accountView::stateInfo("绑定成功");
        const auto account = takeAccount(reply, LoginKind::login, bound);
        saveFirst(account, AccountKind::bound, guest.account);
        onSuccess(account);
    };
    submit(sdkConfig().ACTIONID_5, fields, finish, {.networkToast = "网络错误, 绑定失败"});
}

void thirdPlatformLogin(AccountCallback onSuccess) {
    const auto& platform = sdkConfClass::getRetailEntry().platform;
    const auto fields = ofThisDevice({{"Account", sdkConfClass::getThirdPlatformUID()},
                                      {"Platform", platform.empty() ? sdkConfClass::getRetailId() : platform}});
    insist(sdkConfig().ACTIONID_7, fields, [=](const Value& reply) {
        const auto account = takeAccount(reply, LoginKind::channel);
        reportLogin(account);
        sdkConfClass::setCurAccount(account.Uid);
        onSuccess(account);
    });
}

void quickStartFunc(AccountCallback onSuccess) {
    const auto fields = ofThisDevice({{"GameId", sdkConfig().GAMEID}, {"Ver", sdkConfig().VERSION}});
    submit(quickStartAction, fields, [=](const Value& reply) {
        fetchAccountList([=] {
            keepRouteData(reply);
            const auto account = takeAccount(reply, LoginKind::quickStart);
            reportLogin(account);
            saveFirst(account, AccountKind::guest, account.Account);
            sdkFunc::register_(account.Uid);
            onSuccess(account);
        });
    });
}

void disableAccount(const std::string& account, std::function<void()> onSuccess) {
    insist(sdkConfig().ACTIONID_10, {{"DeviceId", sdkConfClass::getDeiceID()}, {"Account", account}},
           [=](const Value&) {
               onSuccess();
               localAccountFile::removeAccount(account);
           });
}

bool hasLocalAccount() {
    if (!sdkConfClass::keepsSavedAccounts()) return true;
    if (localAccountFile::get().accounts.empty()) return false;
    offersSavedAccounts = true;
    return true;
}

std::vector<SavedAccount> getAllAccount() {
    return offersSavedAccounts ? localAccountFile::get().accounts : std::vector<SavedAccount>();
}

void applicationStartActive() {
    if (!sdkConfig().CALLSTARTACTIVE || localAccountFile::get().isAppActive == 1) return;
    accountNet::post(sdkConfClass::getAppStartActiveUrl(), {{"idfa", sdkConfClass::getDeiceID()}},
                     [](const http::Response& response) {
                         if (!response.isError) localAccountFile::markAppActive();
                     });
}

}  // namespace accountData
