#pragma once

#include <optional>

#include "game/shop/model/rechargeMod.h"
#include "platform/text.h"

namespace hud {

/// The column at the upper right: the gift pack while one is on offer, the activity chest, and the big event.
class EventButtons : public display::GroupObject {
public:
    void build();
    /// Also asks for an offer while there is none.
    void change(const std::string& sceneName);
    void updateElement();
    /// The chest's red point.
    void reflashRedBall();
    bool isGiftShown() const { return giftGroup_->isVisible; }

private:
    Group addButton(std::function<void()> onPress);
    void addActivityChest();
    void updateBigEvent();
    void askForGift();
    void showGift(const GiftOffer& offer);
    void updateGiftCountdown();
    void endGift();
    void layOut();

    std::string sceneName_;
    Group giftGroup_;
    Text giftCountdown_;
    GiftOffer giftData_;
    std::int64_t giftEnd_ = 0;
    Group activityGroup_;
    Image activityPoint_;
    Group competitionGroup_;
    std::optional<std::string> shownEvent_;
};

/// Invites a player who has never been in an alliance to join one.
class EnterAllianceButton : public display::GroupObject {
public:
    void build();
    void change(const std::string& sceneName);
    void updateEnterAlliance(bool hasJoined) { sprite_->isVisible = !hasJoined; }

private:
    Group sprite_;
};

}  // namespace hud
