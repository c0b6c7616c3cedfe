#include "shell/push_set_up.h"

namespace shell {

void runPushSetUp() {}

}  // namespace shell
