#pragma once

#include "ui/media/effectChains.h"

namespace animations {

/// What is absent is drawn at random.
struct BarrageOptions {
    int masterId = 1;
    std::optional<std::string> strMsg;
    /// Shown instead of a text when `strMsg` is absent.
    Group showG;
    /// The group above all scenes when empty.
    Group parent;
    std::optional<Millis> time;
    std::optional<Millis> delay;
    std::optional<int> boxImgId;
    bool noPause = false;
    std::string tag = "barrage_head";
    Listener listener;
};

/// Sends a player's head and a chat bubble across the screen from right to left.
void barrageEffect(const BarrageOptions& options = {});

}  // namespace animations
