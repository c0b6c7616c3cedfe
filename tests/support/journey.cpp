/*
 * Runs the app's real root inside the test process, against a demo server that lasts for the suite
 * and a preference store chosen for each test. SetUpTestSuite points the app at the server; SetUp
 * then picks the store, starts collecting QML messages and loads the root, and TearDown takes
 * these down before judging the messages. The steps in between go through m_member and turn its
 * last error into the test's failure text. Two environment variables make a run the child of
 * another journey, which then shares the parent's server and leaves its state alone.
 */
#include "journey.h"

#include <QMutex>
#include <QMutexLocker>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include "platform/app_config.h"
#include "platform/controller_registry.h"
#include "platform/my_prefs.h"
#include "platform/server_access.h"
#include "shell/root.h"
#include "ui/appearance.h"
#include "wait.h"

namespace test_support {
namespace {

// Qt calls the message handler in whichever thread logs, so the list needs a lock. It is shared by
// the whole file and cleared by each new QmlProblems, so only one of those should exist at a time.
QMutex problemsMutex;
QStringList problems;
QtMessageHandler previousHandler = nullptr;

bool aboutQml(const QMessageLogContext &context, const QString &message)
{
    return message.contains(QLatin1String("qrc:")) || message.contains(QLatin1String(".qml:")) ||
           QLatin1String(context.file ? context.file : "").startsWith(QLatin1String("qrc:"));
}

void recordProblem(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && aboutQml(context, message)) {
        QMutexLocker lock(&problemsMutex);
        problems << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

QmlProblems::QmlProblems()
{
    QMutexLocker lock(&problemsMutex);
    problems.clear();
    previousHandler = qInstallMessageHandler(recordProblem);
}

QmlProblems::~QmlProblems()
{
    // Puts back the handler found at construction. One installed since then would be lost, so
    // handlers have to be removed in reverse order.
    qInstallMessageHandler(previousHandler);
}

QStringList QmlProblems::seen() const
{
    QMutexLocker lock(&problemsMutex);
    return problems;
}

DemoServer *Journey::s_server = nullptr;

// Defined here because the header only forward-declares QQmlApplicationEngine, and destroying its
// unique_ptr needs the complete type.
Journey::Journey() = default;
Journey::~Journey() = default;

void Journey::SetUpTestSuite()
{
    static const bool styled = [] {  // once per run: later calls only complain
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled);
    MyPrefs::useSecretStore(false);
    // Unset, unreadable and 0 all give 0 here, and the suite then starts a server of its own.
    const int parentsServer = qEnvironmentVariableIntValue("MARKET_JOURNEY_SERVER_PORT");
    s_server = parentsServer ? new DemoServer(DemoServer::Running{parentsServer}) : new DemoServer;
    // Needs the server first, since root() contains its port, and has to precede the first
    // loadRoot().
    app_config::setAddresses(app_config::forServerRoot(s_server->root()));
}

void Journey::TearDownTestSuite()
{
    delete s_server;
    s_server = nullptr;
}

void Journey::SetUp()
{
    // A failed ASSERT leaves SetUp and skips the test's body, but GoogleTest still calls TearDown,
    // which must therefore cope with members that were never set.
    ASSERT_TRUE(s_server->isRunning()) << s_server->output().toStdString();
    ASSERT_TRUE(m_store.isValid());
    if (childStore().isEmpty()) {  // a child shares the server its parent is using
        // Done by a child, this would wipe the overrides and recorded requests its parent still
        // relies on.
        ASSERT_TRUE(s_server->resetControl());
    }
    // The directory is chosen before clearAll(), so that the clearing hits this journey's store
    // and not the one used before.
    MyPrefs::useStorageDirectory(childStore().isEmpty() ? m_store.path() : childStore());
    if (childStore().isEmpty())  // a child starts on the store as its parent left it
        MyPrefs::clearAll();
    // In place before the root loads, so that problems during loading count as well.
    m_problems = std::make_unique<QmlProblems>();
    loadRoot();
}

void Journey::loadRoot()
{
    // Each journey is a fresh start of the app: no list controller of an earlier journey's member, whose
    // list would not load again (one that loads once) and might answer before this journey's load.
    ControllerRegistry::clear();
    // Nor an earlier start's look: the device's settings are read from this journey's store.
    ui::Appearance::instance()->reloadStored();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow *window = shell::loadRoot(*m_engine);
    ASSERT_TRUE(window) << "the root did not load";
    // m_member and m_window are still null at this point, so an override has to work with the
    // window it is passed.
    rootLoaded(window);
    m_member = std::make_unique<driver::Member>(window);
    m_window = window;
}

void Journey::startAgain(const QString &storeDirectory)
{
    // The driver works on the old root's window, so it goes before the engine. m_problems stays,
    // and complaints from both roots count. Unlike SetUp, nothing clears the store here.
    m_member.reset();
    m_window = nullptr;
    m_engine.reset();
    driver::Member::settle(50);
    MyPrefs::useStorageDirectory(storeDirectory.isEmpty() ? m_store.path() : storeDirectory);
    // A failed load returns from loadRoot() only and leaves m_member null, so a test should check
    // HasFatalFailure() before its next step.
    loadRoot();
}

QString Journey::childStore()
{
    return qEnvironmentVariable("MARKET_JOURNEY_STORE");
}

QStringList Journey::childEnvironment(const QString &storeDirectory) const
{
    QStringList environment = QProcessEnvironment::systemEnvironment().toStringList();
    // SetUpTestSuite reads the port and childStore() the directory. storeDirectory must not be
    // empty: the child would then take itself for an ordinary journey and reset the server it
    // shares.
    environment << QStringLiteral("MARKET_JOURNEY_SERVER_PORT=%1").arg(s_server->port())
                << QStringLiteral("MARKET_JOURNEY_STORE=") + storeDirectory
                << QStringLiteral("QT_QPA_PLATFORM=offscreen");
    return environment;
}

void Journey::TearDown()
{
    m_member.reset();
    m_window = nullptr;
    m_engine.reset();
    // Pages and answers the closed root left behind go before the next journey's root.
    driver::Member::settle(50);
    // Null when SetUp stopped early. The check comes after the engine is gone, so problems raised
    // while the root closes fail the test too, and EXPECT lets the reset below still run.
    if (m_problems) {
        EXPECT_TRUE(m_problems->seen().isEmpty()) << "QML problems during the journey:\n"
                                                  << m_problems->seen().join(QLatin1Char('\n')).toStdString();
    }
    m_problems.reset();
}

::testing::AssertionResult Journey::press(QAccessible::Role role, const QString &name)
{
    if (m_member->press(role, name))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m_member->lastError().toStdString();
}

::testing::AssertionResult Journey::signIn(const QString &email, const QString &password)
{
    // Each step needs the screen the one before it led to, so the first failure is returned at
    // once and says which step was stuck.
    if (auto r = press(QAccessible::Button, "Lets Go"); !r)
        return r;
    if (auto r = type(QAccessible::EditableText, "Email", email); !r)
        return r;
    if (auto r = type(QAccessible::EditableText, "Password", password); !r)
        return r;
    if (auto r = press(QAccessible::Button, "Login"); !r)
        return r;
    // Allows 10 s, twice the usual wait of shows().
    return shows(QAccessible::TitleBar, "Chat", 10000);
}

::testing::AssertionResult Journey::type(QAccessible::Role role, const QString &name, const QString &text)
{
    if (m_member->type(role, name, text))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m_member->lastError().toStdString();
}

::testing::AssertionResult Journey::clear(QAccessible::Role role, const QString &name)
{
    // Typing an empty text only moves the focus, which the two key presses below depend on: they
    // go to whatever control has it.
    if (!m_member->type(role, name, QString()))
        return ::testing::AssertionFailure() << m_member->lastError().toStdString();
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    // Read back because the key presses report nothing themselves. The failure gives only the
    // number of characters left, not the text.
    const QString left = m_member->valueOf(role, name);
    if (left.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << name.toStdString() << "\" still holds " << left.size()
                                         << " characters";
}

::testing::AssertionResult Journey::shows(QAccessible::Role role, const QString &name, int timeoutMs)
{
    if (m_member->find(role, name, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m_member->lastError().toStdString();
}

::testing::AssertionResult Journey::sees(const QString &text, int timeoutMs)
{
    if (m_member->sees(text, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m_member->lastError().toStdString();
}

::testing::AssertionResult Journey::doesNotSee(const QString &text)
{
    if (m_member->doesNotSee(text))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m_member->lastError().toStdString() << "; the screen shows:\n"
                                         << m_member->dump().toStdString();
}

QString Journey::nameStarting(QAccessible::Role role, const QString &prefix, int timeoutMs)
{
    QString found;
    waitUntil(
        [&] {
            // The loop does not stop at a match, so the last one wins: for "Hi" among "Hi 10:00"
            // and "Hi 10:05", in that order, the result is "Hi 10:05". On timeout `found` is still
            // empty, which is why waitUntil's result is not needed.
            for (const QString &name : m_member->namesOf(role))
                if (name.startsWith(prefix))
                    found = name;
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

QString Journey::focusedName()
{
    QAccessibleInterface *node = m_member->focused();
    return node ? node->text(QAccessible::Name) : QString();
}

QList<ReceivedRequest> Journey::received(const QString &method, const QString &path)
{
    QList<ReceivedRequest> matching;
    // Both comparisons are exact: "/login" matches "/api/v1/login" but not "/api/v1/login/x", and
    // the method has to be in the server's spelling.
    for (const ReceivedRequest &request : s_server->receivedRequests())
        if (request.method == method && request.path == QStringLiteral("/api/v1") + path)
            matching << request;
    return matching;
}

int Journey::memberGets(const QString &path)
{
    const QList<ReceivedRequest> requests = received(QStringLiteral("GET"), path);
    for (const ReceivedRequest &request : requests) {
        // EXPECT notes a bad request and goes on, so such a request is still part of the returned
        // count.
        EXPECT_TRUE(request.authorization.startsWith("Bearer ")) << path.toStdString();
        EXPECT_TRUE(request.query.isEmpty()) << path.toStdString();
    }
    return int(requests.size());
}

void Journey::resetServer()
{
    ASSERT_TRUE(s_server->resetControl());
}

void Journey::quiet()
{
    // Gives calls just triggered time to start; without it the count below could be 0 merely
    // because nothing had been sent yet. The second settle lets the pages take in the last
    // answers.
    settle();
    EXPECT_TRUE(waitUntil([] { return server_access::callsInFlight() == 0; }, 10000)) << "calls still in flight";
    settle();
}

}  // namespace test_support
