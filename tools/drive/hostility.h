#pragma once

#include <vector>

#include "tools/drive/dice.h"
#include "tools/drive/rig.h"

namespace drive {

/// While it lives, the game server's replies and pushes are damaged, refused, lost or late now and then.
class Hostility {
public:
    Hostility(Rig& rig, unsigned seed);
    ~Hostility();
    Hostility(const Hostility&) = delete;
    Hostility& operator=(const Hostility&) = delete;

    /// Sends a push out of the blue: one that a journey spells out, that the stand-in has sent, or any other push of
    /// the features.
    void surprise();

private:
    void sabotage(const std::string& name, std::optional<Value>& reply, Millis& delay);
    void damage(Value& body);

    Rig& rig_;
    Dice dice_;
    std::vector<standin::Game::Push> knownPushes_;
};

}  // namespace drive
