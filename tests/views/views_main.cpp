// Qt Quick Test entry for the shell and accounts views: the app's types, a demo server on a free
// port, a throw-away preference store, and `Views` hooks to prepare both from a test.
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "demo_server.h"
#include "platform/app_config.h"
#include "platform/member_session.h"
#include "platform/my_prefs.h"
#include "shell/home_tabs.h"
#include "shell/menu_entries.h"
#include "shell/root.h"
#include "ui/navigator.h"
#include "unknown_screens.h"

class ViewHooks : public QObject {
    Q_OBJECT
public:
    explicit ViewHooks(test_support::DemoServer *server) : m_server(server) {}
    // A member as sign-in would have stored them; a real bearer token when `email` is given.
    Q_INVOKABLE void seed(const QString &email, const QString &userType, const QString &name, const QString &image)
    {
        MyPrefs::clearAll();
        MyPrefs::setToken(email.isEmpty() ? QStringLiteral("t&&ab12c") : m_server->signIn(email));
        MyPrefs::setUserType(userType);
        MyPrefs::setName(name);
        MyPrefs::setImage(image);
    }
    Q_INVOKABLE void clear() { MyPrefs::clearAll(); }
    // As a logout does: every shared holder forgets the member.
    Q_INVOKABLE void endSession() { MemberSession::end(); }
    Q_INVOKABLE bool answerNext(const QString &method, const QString &path, int status, const QString &body)
    {
        return m_server->answerNext(method, path, status, body.toUtf8());
    }
    Q_INVOKABLE void resetServer() { m_server->resetControl(); }
    // What the home's tab bar and the side menu hold for a user type, by the rules the views follow.
    Q_INVOKABLE QStringList homeTabLabels(const QString &userType)
    {
        QStringList labels;
        for (const shell::HomeTab &tab : shell::homeTabsFor(userType))
            labels << tab.label;
        return labels;
    }
    Q_INVOKABLE QStringList menuLabels(const QString &userType)
    {
        QStringList labels;
        for (const shell::MenuEntry &entry : shell::menuEntriesFor(userType))
            labels << entry.label;
        return labels;
    }

private:
    test_support::DemoServer *m_server;
};

class Setup : public QObject {
    Q_OBJECT
public:
    Setup()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        test_support::failOnUnknownScreens();
    }
public slots:
    void applicationAvailable()
    {
        m_server = new test_support::DemoServer;
        app_config::setAddresses(app_config::forServerRoot(m_server->root()));
        MyPrefs::useSecretStore(false);
        MyPrefs::useStorageDirectory(m_dir.path());
        m_hooks = new ViewHooks(m_server);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        shell::prepareEngine(*engine);
        ViewHooks *hooks = m_hooks;
        static bool registered = false;
        if (!registered) {
            registered = true;
            qmlRegisterSingletonType<ViewHooks>("ViewTests", 1, 0, "Views", [hooks](QQmlEngine *, QJSEngine *) {
                QQmlEngine::setObjectOwnership(hooks, QQmlEngine::CppOwnership);
                return hooks;
            });
        }
    }
    void cleanupTestCase() { delete m_server; }

private:
    QTemporaryDir m_dir;
    test_support::DemoServer *m_server = nullptr;
    ViewHooks *m_hooks = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(shell_views, Setup)

#include "views_main.moc"
