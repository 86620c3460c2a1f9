#include "app/wiring.h"
#include "core/hooks.h"

namespace app {

// Each screen that answers a model's hook registers itself at the foot of its file.
void wireScreens() {
    hookWiring::wireAll();
}

}  // namespace app
