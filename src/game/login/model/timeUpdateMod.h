#pragma once

/// Watches the server's hour, and fetches the new day's data when its day turns over.
namespace timeUpdateMod {

/// Takes the present hour as seen, so a login within the reset hour asks for nothing.
void init();

/// Runs after every synchronisation. Within the reset hour it asks each time, until the server has new data.
void judgeDate();

void requestUpdate(int hour);

}  // namespace timeUpdateMod
