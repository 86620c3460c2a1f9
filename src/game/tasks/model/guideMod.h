#pragma once

/// The tutorial and the later guides.
namespace guideMod {

enum class Status { idle = 0, showing = 1 };

/// Whether a guide's step is on screen. Buttons, navigation and banners give way to it.
extern Status status;

inline bool isShowing() {
    return status == Status::showing;
}

/// Ends the guide that is on screen.
void clean();

}  // namespace guideMod
