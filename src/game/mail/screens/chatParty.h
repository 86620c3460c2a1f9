#pragma once

#include <functional>

#include "game/mail/model/chatRecords.h"
#include "platform/display.h"

/// Drinking parties in the world channel: the party card, the thanks line and the wine picker.
namespace chatParty {

/// Room for the wine and the party's line of 380 points beside it.
inline constexpr double cardWidth = 500;

struct CardOptions {
    Group parent;
    PartyNotice notice;
    std::function<void()> hideField;
    /// After the celebration: the field shows again and the channel asks for newer messages.
    std::function<void()> afterDrinking;
};

/// The card, `cardWidth` wide, with its top left corner at its origin. It asks at once whether the player may still
/// drink.
Group partyCard(const CardOptions& options);

/// The thanks of one drinker, in runs of colour, at most 400 wide.
Group thanksLine(const Group& parent, const PartyNotice& notice);

struct PickerOptions {
    /// The id of the world's last message held, asked when the party is held.
    std::function<std::int64_t()> lastMsg;
    std::function<void()> showField;
    /// The world's messages after `lastMsg`, the new card among them.
    std::function<void(const ChatMessages&)> takeMessages;
};

/// The wines to hold a party with, over everything.
void openWinePicker(const PickerOptions& options);

/// Stops the pulsing of every card.
void cancelTransition();

}  // namespace chatParty
