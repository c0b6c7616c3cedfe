#include "shell/prepare_start.h"

#include "platform/my_prefs.h"

namespace shell {
void prepareStart()
{
    // The home screen reads the member's user type for its tabs in its first frame. Only the file is read
    // here: the secret store is asked for the token after that frame (MyAppState), and no event loop runs
    // inside the home screen's construction.
    MyPrefs::open();
}
}  // namespace shell
