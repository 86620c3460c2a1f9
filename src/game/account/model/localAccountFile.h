#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// `unknown` is an account that was first seen at a login.
enum class AccountKind { unknown = 0, registered = 1, guest = 2, bound = 3 };

struct SavedAccount {
    std::string name;
    std::string password;  ///< Clear in memory, sealed in the file. Empty for an account that the service listed.
    AccountKind state = AccountKind::unknown;
    /// A sealed password that this installation's key cannot open now; it is written back as it was, so that the
    /// player types the password once more and the seal survives for a key that comes back.
    std::string unopened;
};

/// Paid, but not yet confirmed by our payment service. A store gives a receipt, a channel an order id.
struct PendingOrder {
    std::string receipt;
    std::string signature;
    std::string orderId;
    std::string payProductIndex = "0";
    std::optional<double> rmb;  ///< Older files lack it.
};

/// "accountFile.json": what this installation remembers. It is read on first use and written whole at every change.
namespace localAccountFile {

struct Content {
    std::vector<SavedAccount> accounts;  ///< Newest first, like the next.
    std::vector<std::string> servers;
    std::map<std::string, PendingOrder> order;
    int isAppActive = 0;
};

const Content& get();
/// Makes the next use read the file again.
void unload();

void setAccounts(std::vector<SavedAccount> accounts);
/// Puts the account first, in place of the first entry named `replacedName`. The oldest give way beyond twenty.
void addAccount(const std::string& replacedName, SavedAccount account);
void removeAccount(const std::string& name);
void addServer(const std::string& serverId);
void markAppActive();

/// These concern the one pending order of the current account in the selected zone.
/// False when the order could not be written, and lives in memory only.
bool addOrder(PendingOrder order);
void deleteOrder();
std::optional<PendingOrder> getNocheckOrder();
/// Whether the file itself holds a pending order with this receipt, of any account and zone.
bool hasWrittenReceipt(const std::string& receipt);

}  // namespace localAccountFile
