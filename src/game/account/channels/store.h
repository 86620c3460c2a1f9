#pragma once

#include <functional>
#include <string>
#include <vector>

/// The device's app store.
namespace store {

enum class State { purchased, consumed, restored, refunded, cancelled, failed, unknown };

struct Transaction {
    State state = State::unknown;
    std::string productIdentifier;
    std::string receipt;
    std::string signature;
    std::string errorType;
    std::string errorString;
};

/// The listener hears of every transaction, also of those that an earlier run left unfinished.
void init(const std::string& name, std::function<void(const Transaction&)> listener);
bool canMakePurchases();
void purchase(const std::string& productId);
/// From here on the store forgets the transaction.
void finishTransaction(const Transaction& transaction);
/// Google sells a product again only once it is consumed.
void consumePurchase(const std::vector<std::string>& productIds);

}  // namespace store
