/*
 * Keeps the application's pages as a list of screen names and announces each change by signals
 * that carry the view's URL, so that a view can follow them. A screen's route must be registered
 * before it is asked for: push and the replacing calls look the name up first and return with the
 * stack untouched when it is missing. A result handler waits in the entry below the page it
 * concerns, which is where pop looks for it.
 */
#include "ui/navigator.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include "platform/diagnostics.h"

namespace ui {

namespace {
Q_LOGGING_CATEGORY(navigation, "market.navigation")

std::function<void(const QString &)> &unknownScreenHook()
{
    // Built on first use, so the hook can be set at any point of start-up. It starts empty, hence
    // the test before it is called.
    static std::function<void(const QString &)> hook;
    return hook;
}
}  // namespace

void Navigator::setUnknownScreenHook(std::function<void(const QString &)> hook)
{
    unknownScreenHook() = std::move(hook);
}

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
    // "Market.Shell" and "BottomNavBar" give
    // qrc:/qt-project.org/imports/Market/Shell/BottomNavBar.qml; the dots are replaced in a copy
    // of the module name.
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/") +
                QString(module).replace(QLatin1Char('.'), QLatin1Char('/')) + QLatin1Char('/') + view +
                QStringLiteral(".qml"));
}

void Navigator::registerRoutes(const QString &module, std::initializer_list<Route> routes)
{
    for (const Route &route : routes)
        m_urls.insert(route.screen, viewUrl(module, QString::fromLatin1(route.view)));
}

bool Navigator::knows(const QString &screen, const char *asked) const
{
    if (m_urls.contains(screen))
        return true;
    // A misspelt or unregistered name is a fault of the code that asked, never something to show.
    const QString line = QStringLiteral("Navigator: %1 of \"%2\": no screen has that name; nothing opened")
                             .arg(QLatin1String(asked), screen);
    diag(line);
    qCCritical(navigation).noquote() << line;
    if (unknownScreenHook())
        unknownScreenHook()(line);
    return false;
}

QUrl Navigator::urlFor(const QString &name) const
{
    return knows(name, "urlFor") ? m_urls.value(name) : QUrl();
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
    if (!knows(screen, "push"))
        return;
    // The handler is stored with the page about to be covered. A push without one stores an empty
    // handler, and on an empty stack there is no page to hold it.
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
    // Taken out before the signals and the call, since a slot or the handler itself may push or
    // pop and so change the list. Emptying the slot also keeps a result from being delivered
    // twice.
    ResultHandler handler = std::exchange(m_stack.last().onResult, {});
    emit popped();
    emit stackChanged();
    if (handler)
        handler(result);
}

void Navigator::replaceAll(const QString &screen, const QVariantMap &properties)
{
    if (!knows(screen, "replaceAll"))
        return;
    // Handlers still waiting go with their entries and are not called.
    m_stack.clear();
    m_stack.append({screen, {}});
    emit replacedAll(urlFor(screen), properties);
    emit stackChanged();
}

void Navigator::startOver(const QString &screen, const QVariantMap &properties)
{
    if (!knows(screen, "startOver"))
        return;
    m_stack.clear();
    m_stack.append({screen, {}});
    emit startedOver(urlFor(screen), properties);
    emit stackChanged();
}

void Navigator::replaceRoot(const QString &screen, const QVariantMap &properties)
{
    if (!knows(screen, "replaceRoot"))
        return;
    // A lone page is both root and top, so listeners get replacedAll instead of rootReplaced; an
    // empty stack gains its first page the same way.
    if (m_stack.size() <= 1) {
        replaceAll(screen, properties);
        return;
    }
    // The entry keeps its place and its handler; depth does not change.
    m_stack.first().screen = screen;
    emit rootReplaced(urlFor(screen), properties);
    emit stackChanged();
}

void Navigator::showFreshHome()
{
    startOver(homeScreen);
}

}  // namespace ui
