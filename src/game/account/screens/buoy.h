#pragma once

#include <functional>

/// The floating button that leads to the user centre. Once made, it is only ever hidden and shown.
namespace buoy {

/// Makes the button, or shows it again a moment later. The first listener stays.
void create(std::function<void()> listener);
void show();
void hideBuoy();

}  // namespace buoy
