#pragma once
class QQmlEngine;

namespace messaging {
// The chat screens' types for QML (module Market.Messaging) and their screen names for the navigator.
void registerTypes(QQmlEngine &engine);
}
