/*
 * Words a load failure from the one field its kind fills.
 */
#include "platform/load_error.h"

QString LoadError::text() const
{
    switch (kind) {
    case Network: return QStringLiteral("no answer: ") + message;
    case Status: return QStringLiteral("status ") + QString::number(status);
    case Decode: return QStringLiteral("undecodable: ") + message;
    }
    // Reached only when kind matches no enumerator.
    return {};
}
