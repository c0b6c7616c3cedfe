#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <initializer_list>
#include <utility>

#include "ui/routes.h"

class QQmlEngine;
class QJSEngine;

namespace ui {

// The one navigation stack of the application. Screen states ask it to move; the root view mirrors
// every change on its StackView, so the stack can be inspected and driven without any view at all.
// Screens are named by the constants of routes.h (QML: the Routes singleton). A name no route table
// registered opens nothing: the stack stays as it was, and a diagnostics line and a critical message
// of the category "market.navigation" say which name was asked for (the test mains fail the running
// test on it).
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(QStringList screens READ screens NOTIFY stackChanged)
    Q_PROPERTY(QString top READ top NOTIFY stackChanged)
public:
    using ResultHandler = std::function<void(const QVariant &)>;

    static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    // Where a view of a QML module lives, e.g. ("Market.Shell", "BottomNavBar").
    static QUrl viewUrl(const QString &module, const QString &view);
    // The same for views, to make a view whose type should only load when it is first needed.
    Q_INVOKABLE QUrl viewIn(const QString &module, const QString &view) const { return viewUrl(module, view); }

    // A subsystem's route table: its screens (constants of routes.h), each with the view of `module`
    // that shows it. A later registration of a name replaces the earlier.
    struct Route {
        QLatin1String screen;
        const char *view;
    };
    void registerRoutes(const QString &module, std::initializer_list<Route> routes);
    // Called with the complaint about each unknown screen, besides the diagnostics line and the critical
    // message; tests whose runner keeps the messages to itself fail the running test here.
    static void setUnknownScreenHook(std::function<void(const QString &complaint)> hook);
    // Every registered screen name with the view that shows it.
    const QHash<QString, QUrl> &routes() const { return m_urls; }
    // The view of a registered screen; for any other name, a complaint and an empty URL.
    Q_INVOKABLE QUrl urlFor(const QString &name) const;

    int depth() const { return int(m_stack.size()); }
    QStringList screens() const;
    QString top() const { return m_stack.isEmpty() ? QString() : m_stack.constLast().screen; }

    Q_INVOKABLE void push(const QString &screen, const QVariantMap &properties = {});
    void push(const QString &screen, const QVariantMap &properties, ResultHandler onResult);
    // Closes the top page and hands `result` to whoever pushed it. The last page stays.
    Q_INVOKABLE void pop(const QVariant &result = {});
    // Every page is removed; `screen` becomes the only one.
    Q_INVOKABLE void replaceAll(const QString &screen, const QVariantMap &properties = {});
    // The same, with `screen` coming in as a pushed page does: a new start that looks like a step forward.
    Q_INVOKABLE void startOver(const QString &screen, const QVariantMap &properties = {});
    // The page at the bottom of the stack is swapped for `screen`; pages above it stay.
    Q_INVOKABLE void replaceRoot(const QString &screen, const QVariantMap &properties = {});
    // Several pages' back arrows open a fresh home screen instead of going back. It comes in as a
    // pushed page does, but the pages below go: the app holds one home, and with it one conversation
    // list and its chat connection, however often the member comes back.
    Q_INVOKABLE void showFreshHome();

signals:
    void pushed(const QUrl &url, const QVariantMap &properties);
    void popped();
    void replacedAll(const QUrl &url, const QVariantMap &properties);
    void startedOver(const QUrl &url, const QVariantMap &properties);
    void rootReplaced(const QUrl &url, const QVariantMap &properties);
    void stackChanged();

private:
    Navigator() = default;  // one per run: QML and C++ reach it through instance()

    struct Entry {
        QString screen;
        ResultHandler onResult;  // of the page pushed on top of this one
    };
    // False, after saying so loudly, when no route table registered `screen`.
    bool knows(const QString &screen, const char *asked) const;

    QList<Entry> m_stack;
    QHash<QString, QUrl> m_urls;
};

inline constexpr QLatin1String homeScreen = routes::BottomNavBar;

}  // namespace ui
