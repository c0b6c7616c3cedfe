/*
 * Builds a picture's address by plain joining: no slash is added between the parts.
 */
#include "platform/root_picture.h"

namespace root_picture {

QString address(const QString &path, QStringView separator, const QString &root)
{
    if (path.isEmpty() || path == QLatin1String("null"))
        return QString();
    return root + separator.toString() + path;
}

}  // namespace root_picture
