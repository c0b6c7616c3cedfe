#pragma once

namespace shell {
// Readies the platform before the QML root is built, so that platform services answer at once
// from the first frame on.
void prepareStart();
}  // namespace shell
