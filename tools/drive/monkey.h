#pragma once

namespace drive {

class Journey;

struct MonkeyOptions {
    int steps = 0;
    unsigned seed = 0;
    bool isHostile = false;
};

/// Plays at random, and throws on a fault or on a screen that takes no input for 30 s. Against a hostile server
/// neither counts, but the game must work again after a new login. When the client quits, the journey restarts it.
void runMonkey(Journey& journey, const MonkeyOptions& options);

}  // namespace drive
