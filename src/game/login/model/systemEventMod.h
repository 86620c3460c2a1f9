#pragma once

/// Records the play time when the program is suspended or closed. After a short absence the clock is synchronised, and
/// after a long one the login runs again.
namespace systemEventMod {

/// Listens for the rest of the run.
void start();

}  // namespace systemEventMod
