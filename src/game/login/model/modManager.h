#pragma once

/// The features' work at the two ends of a login, in a fixed order.
namespace modManager {

/// After the login reply has filled the runtime data.
void init();

/// In the logout, after the push channel and the event hub.
void clean();

}  // namespace modManager
