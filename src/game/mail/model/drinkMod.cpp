/*
 * Wine counts live in the shared rows of `TbItem` and are changed in place, while drinkers and
 * awards are read from the wine table through `wineRow`. A successful invitation takes one wine
 * from the local count before its callback runs. The other two requests change nothing here and
 * only pass their listener on.
 */
#include "game/mail/model/drinkMod.h"

#include "core/runtime/runtime.h"
#include "game/shop/model/itemTables.h"

namespace drinkMod {

namespace {

Ref<const ItemRow> wineRow(int wine) {
    return getSetting::TcItemBooze.find(&ItemRow::ItemId, wine);
}

}  // namespace

std::int64_t getCount(int wine) {
    for (const auto& row : runtime::data::TbItem) {
        if (row->ItemType == enums::goodsType::BOOZE_ITEM && row->ItemId == wine) return row->Count;
    }
    return 0;
}

// Writes to every matching row, whereas `getCount` stops at the first. For a wine without a row
// nothing is inserted.
void setCount(int wine, std::int64_t count) {
    for (const auto& row : runtime::data::TbItem) {
        if (row->ItemType == enums::goodsType::BOOZE_ITEM && row->ItemId == wine) row->Count = count;
    }
}

std::optional<int> getDrinkers(int wine) {
    const auto row = wineRow(wine);
    // A count of zero or less is treated as unknown, which keeps the division in `getPerAward`
    // from ever dividing by zero.
    if (!row || row->Drinkers <= 0) return {};
    return row->Drinkers;
}

std::optional<int> getTotalAward(int wine) {
    const auto row = wineRow(wine);
    if (!row) return {};
    return row->Price;
}

std::optional<int> getPerAward(int wine) {
    const auto drinkers = getDrinkers(wine);
    const auto total = getTotalAward(wine);
    if (!drinkers || !total) return {};
    // Integer division drops the remainder: 100 shared by 3 drinkers gives 33 each.
    return *total / *drinkers;
}

std::string wineName(int wine) {
    return wine == 1 ? "杜康酿" : wine == 2 ? "玉露琼浆" : "";
}

void requestInviteDrink(int itemId, std::int64_t lastMsg, std::function<void(const ChatPage&)> callback) {
    drinkActions::invite.send({.ItemId = itemId, .LastMsg = lastMsg}, [itemId, callback](const ChatPage& page) {
        // The count is read when the reply comes, not when the request goes, so changes made in
        // between are kept.
        setCount(itemId, getCount(itemId) - 1);
        if (callback) callback(page);
    });
}

// Both answer a party that is over with status 0 and the word in `Info`; any other status is a refusal.
void requestDrink(const std::string& partyId, std::function<void(const DrinkReply&)> callback) {
    drinkActions::drink.send({.PartyId = partyId}, std::move(callback));
}

void requestIsDrinked(const std::string& partyId, std::function<void(const DrinkCheckReply&)> callback) {
    drinkActions::check.send({.PartyId = partyId}, std::move(callback));
}

}  // namespace drinkMod
