#pragma once
#include <QList>

namespace test_support {
// The running processes whose parent is `parent` (from /proc; none where there is no /proc).
QList<qint64> childProcesses(qint64 parent);
}  // namespace test_support
