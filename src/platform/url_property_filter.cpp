/*
 * Hooks an interceptor into a QML engine that blanks url properties whose scheme is not on a short
 * list.
 */
#include "platform/url_property_filter.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QUrl>

namespace url_property_filter {
namespace {

class Filter : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl &url, DataType type) override { return type != UrlString || allows(url) ? url : QUrl(); }
};

}  // namespace

bool allows(const QUrl &url)
{
    const QString scheme = url.scheme();
    for (const char *allowed : {"qrc", "image", "http", "https", "data"}) {
        if (scheme == QLatin1String(allowed))
            return true;
    }
    return false;
}

void installOn(QQmlEngine &engine)
{
    // Static because the engine keeps the pointer without owning it; the check stops a second call
    // from adding it twice.
    static Filter filter;
    if (!engine.urlInterceptors().contains(&filter))
        engine.addUrlInterceptor(&filter);
}

}  // namespace url_property_filter
