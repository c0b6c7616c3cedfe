#include "shell/prepare_start.h"

#include "platform/my_prefs.h"

namespace shell {
void prepareStart()
{
    // The store's first load may wait for the secret service in a local event loop. Done here, before
    // the root exists, no frame or deferred call can run inside the home screen's construction (which
    // once let the first-frame token read replace the stack while the home screen was still being
    // pushed, so a fresh installation stayed on the home screen).
    MyPrefs::open();
}
}  // namespace shell
