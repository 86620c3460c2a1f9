#include "game/account/model/localAccountFile.h"

#include <algorithm>

#include "base/base64.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "game/account/model/accountView.h"
#include "game/account/model/sdkConfClass.h"
#include "platform/device.h"
#include "platform/folders.h"

namespace {

/// No password holds a space, so this tells a sealed one from the clear ones of older files.
constexpr std::string_view sealedMark = "sealed ";

/// Without a key the password is not kept at all.
std::string sealPassword(const std::string& password) {
    const auto key = password.empty() ? std::nullopt : device::storedKey();
    return key ? std::string(sealedMark) + base64::encode(crypto::seal(*key, password)) : "";
}

std::optional<std::string> openPassword(const std::string& stored) {
    if (!stored.starts_with(sealedMark)) return stored;
    const auto key = device::storedKey();
    const auto sealed = base64::decode(stored.substr(sealedMark.size()));
    return key && sealed ? crypto::unseal(*key, *sealed) : std::nullopt;
}

}  // namespace

void fromValue(const Value& entry, SavedAccount& account) {
    const std::string stored = entry.at(1).asText();
    const auto password = openPassword(stored);
    account = {entry.at(0).asText(), password.value_or(""), AccountKind(entry.at(2).asInt()), password ? "" : stored};
}

Value toValue(const SavedAccount& account) {
    const Value state = account.state == AccountKind::unknown ? Value("") : Value(account.state);
    const bool keepsSeal = account.password.empty() && !account.unopened.empty();
    return Value::list({account.name, keepsSeal ? account.unopened : sealPassword(account.password), state});
}

RECORD(PendingOrder, receipt, signature, orderId, payProductIndex, rmb)

namespace localAccountFile {

RECORD(Content, accounts, servers, order, isAppActive)

namespace {

constexpr std::size_t mostEntries = 20;

std::optional<Content> loaded;
/// A file that is there but cannot be read may be readable at the next start, and may hold the only trace of a paid
/// order: it is not written over in this run, and the record lives in memory only.
bool leftAlone = false;

std::string path() {
    return folders::document("accountFile.json");
}

/// A store's order holds a receipt and its signature, a channel's an order id: each keeps only what its writer gave.
Value written(const Content& content) {
    auto value = record::write(content);
    for (auto& [key, order] : value.editFields()["order"].editFields()) {
        for (const auto* member : {"receipt", "signature", "orderId"}) {
            if (order[member].asText().empty()) order.erase(member);
        }
    }
    return value;
}

bool save() {
    if (leftAlone && files::exists(path())) return false;
    leftAlone = false;
    return files::write(path(), json::encode(written(*loaded)), files::Access::ownerOnly);
}

/// Beside the file, under a name that no earlier damaged copy holds.
bool setAside(const std::string& text) {
    std::string copy = path() + ".damaged";
    for (int number = 2; files::exists(copy); ++number) copy = path() + ".damaged." + std::to_string(number);
    return files::write(copy, text, files::Access::ownerOnly);
}

/// Only adding cuts a list, but the file keeps no more than that leaves, whatever else wrote it: what lies beyond is
/// passed over unread, and goes at the next save. Every pending order is kept, however many there are.
Value readStored(std::string_view text) {
    Value stored = json::decode(text, {.items = mostEntries}).value_or(Value());
    if (stored.isMap() && stored["order"].size() >= mostEntries) {
        stored.editFields()["order"] = json::decode(text).value_or(Value())["order"];
    }
    return stored;
}

Content& content() {
    if (loaded) return *loaded;
    const auto text = files::read(path());
    const Value stored = readStored(text.value_or(""));
    loaded = record::read<Content>(stored.isMap() ? stored : Value());
    if (stored.isMap()) return *loaded;

    // Only an absent file is a new, empty one; a damaged one may hold the only trace of a paid order.
    leftAlone = text ? !setAside(*text) : files::exists(path());
    if (leftAlone) {
        accountView::alert(
            {.str = "无法读取本机保存的账号记录, 本次的改动不会保存。请检查存储空间后重新启动游戏。", .isEnter = true});
        return *loaded;
    }
    save();
    return *loaded;
}

template <class Item, class Projection = std::identity>
void removeFirst(std::vector<Item>& list, const std::string& key, Projection keyOf = {}) {
    if (const auto found = std::ranges::find(list, key, keyOf); found != list.end()) list.erase(found);
}

template <class Item>
void putFirst(std::vector<Item>& list, Item item) {
    list.insert(list.begin(), std::move(item));
    if (list.size() > mostEntries) list.resize(mostEntries);
}

std::string orderKey() {
    return sdkConfClass::getCurAccount() + "_" + sdkConfClass::getServerZoneId();
}

}  // namespace

const Content& get() {
    return content();
}

void unload() {
    loaded.reset();
    leftAlone = false;
}

void setAccounts(std::vector<SavedAccount> accounts) {
    content().accounts = std::move(accounts);
    save();
}

void addAccount(const std::string& replacedName, SavedAccount account) {
    removeFirst(content().accounts, replacedName, &SavedAccount::name);
    putFirst(content().accounts, std::move(account));
    save();
}

void removeAccount(const std::string& name) {
    removeFirst(content().accounts, name, &SavedAccount::name);
    save();
}

void addServer(const std::string& serverId) {
    removeFirst(content().servers, serverId);
    putFirst(content().servers, serverId);
    save();
}

void markAppActive() {
    if (std::exchange(content().isAppActive, 1) != 1) save();
}

bool addOrder(PendingOrder order) {
    content().order[orderKey()] = std::move(order);
    return save();
}

void deleteOrder() {
    content().order.erase(orderKey());
    save();
}

bool hasWrittenReceipt(const std::string& receipt) {
    const Value stored = json::decode(files::read(path()).value_or("")).value_or(Value());
    const auto onDisk = record::read<Content>(stored.isMap() ? stored : Value());
    return std::ranges::any_of(onDisk.order, [&](const auto& entry) { return entry.second.receipt == receipt; });
}

std::optional<PendingOrder> getNocheckOrder() {
    const auto found = content().order.find(orderKey());
    return found == content().order.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace localAccountFile
