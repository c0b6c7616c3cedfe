/*
 * Decides whether two URLs share an origin by comparing scheme, host and port.
 */
#include "platform/url_origin.h"

namespace {
int effectivePort(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return url.port(443);
    if (url.scheme() == QLatin1String("http"))
        return url.port(80);
    // Other schemes get no default here, so a missing port stays -1.
    return url.port();
}
}  // namespace

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.isValid() && b.isValid() && !a.host().isEmpty() && a.scheme() == b.scheme() && a.host() == b.host() &&
           effectivePort(a) == effectivePort(b);
}
