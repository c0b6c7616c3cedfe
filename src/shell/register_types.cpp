#include "shell/register_types.h"

#include <QQmlEngine>

namespace shell {
void registerTypes(QQmlEngine &engine)
{
    Q_UNUSED(engine);
}
}  // namespace shell
