#include "ui/navigator.h"

#include <QQmlEngine>

namespace ui {

Navigator *Navigator::instance()
{
    static Navigator *navigator = new Navigator;  // lives for the whole run, like the root view
    return navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    // Every engine of the run (tests make several) shares the one stack, which no engine may delete.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QUrl Navigator::viewUrl(const QString &module, const QString &view)
{
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/") +
                QString(module).replace(QLatin1Char('.'), QLatin1Char('/')) + QLatin1Char('/') + view +
                QStringLiteral(".qml"));
}

void Navigator::registerScreen(const QString &name, const QUrl &url)
{
    m_urls.insert(name, url);
}

QUrl Navigator::urlFor(const QString &name) const
{
    return m_urls.value(name);
}

QStringList Navigator::screens() const
{
    QStringList names;
    for (const Entry &entry : m_stack)
        names << entry.screen;
    return names;
}

void Navigator::push(const QString &screen, const QVariantMap &properties)
{
    push(screen, properties, {});
}

void Navigator::push(const QString &screen, const QVariantMap &properties, ResultHandler onResult)
{
    if (!m_stack.isEmpty())
        m_stack.last().onResult = std::move(onResult);
    m_stack.append({screen, {}});
    emit pushed(urlFor(screen), properties);
    emit stackChanged();
}

void Navigator::pop(const QVariant &result)
{
    if (m_stack.size() <= 1)
        return;
    m_stack.removeLast();
    ResultHandler handler = std::exchange(m_stack.last().onResult, {});
    emit popped();
    emit stackChanged();
    if (handler)
        handler(result);
}

void Navigator::replaceAll(const QString &screen, const QVariantMap &properties)
{
    m_stack.clear();
    m_stack.append({screen, {}});
    emit replacedAll(urlFor(screen), properties);
    emit stackChanged();
}

void Navigator::startOver(const QString &screen, const QVariantMap &properties)
{
    m_stack.clear();
    m_stack.append({screen, {}});
    emit startedOver(urlFor(screen), properties);
    emit stackChanged();
}

void Navigator::replaceRoot(const QString &screen, const QVariantMap &properties)
{
    if (m_stack.size() <= 1) {
        replaceAll(screen, properties);
        return;
    }
    m_stack.first().screen = screen;
    emit rootReplaced(urlFor(screen), properties);
    emit stackChanged();
}

void Navigator::showFreshHome()
{
    startOver(QString::fromLatin1(homeScreen));
}

}  // namespace ui
