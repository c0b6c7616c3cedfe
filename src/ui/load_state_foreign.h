#pragma once
#include <QtQml/qqml.h>

#include "platform/screen_load.h"

namespace ui {

// LoadState lives below every QML module; named here, the views' tools see through it the loading flag
// and the changed signal of every page state that derives from it.
struct LoadStateForeign {
    Q_GADGET
    QML_FOREIGN(LoadState)
    QML_ANONYMOUS
};

}  // namespace ui
