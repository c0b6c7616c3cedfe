#pragma once
#include <gtest/gtest.h>

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "demo_server.h"
#include "member.h"

// Failed comparisons print texts as texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class QQmlApplicationEngine;
class QQuickWindow;

namespace test_support {

// Warnings and errors Qt prints about QML (a handler that throws, a failed binding) while one of these
// exists. They still reach the output.
class QmlProblems {
public:
    QmlProblems();
    ~QmlProblems();
    QmlProblems(const QmlProblems &) = delete;
    QmlProblems &operator=(const QmlProblems &) = delete;
    QStringList seen() const;
};

// A member at the real app: the demo server with test control (shared by the suite), a throw-away
// preference store, the root loaded as the app loads it, and a driver that reaches the app only through
// the accessibility tree and the keyboard. A QML problem printed during the test fails it.
class Journey : public ::testing::Test {
protected:
    Journey();
    ~Journey() override;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Called with the root's window as soon as it is loaded, before its first frame: what the app's
    // start-up does at that point beyond loading the root (push set-up) a journey can do here.
    virtual void rootLoaded(QQuickWindow *) {}

    DemoServer &server() { return *s_server; }
    // The app's window, for what the member sees but the accessibility tree does not carry (where a
    // list is scrolled to) and for taps at a point.
    QQuickWindow *window() const { return m_window; }
    driver::Member &member() { return *m_member; }

    // Each step fails with what the member saw instead.
    ::testing::AssertionResult press(QAccessible::Role role, const QString &name);
    ::testing::AssertionResult type(QAccessible::Role role, const QString &name, const QString &text);
    // Moves the keyboard focus to the control, as a screen reader's focus action does.
    ::testing::AssertionResult focus(QAccessible::Role role, const QString &name)
    {
        return type(role, name, QString());
    }
    // Focuses the input and removes what it holds, as select-all and delete do.
    ::testing::AssertionResult clear(QAccessible::Role role, const QString &name);
    ::testing::AssertionResult shows(QAccessible::Role role, const QString &name, int timeoutMs = 5000);
    ::testing::AssertionResult sees(const QString &text, int timeoutMs = 5000);
    ::testing::AssertionResult doesNotSee(const QString &text);
    // A sample member signs in from the introduction and reaches the home's "Chat".
    ::testing::AssertionResult signIn(const QString &email, const QString &password = QStringLiteral("demo1234"));
    // The name of a shown control that starts with `prefix` (bubbles and rows end with their dates), waiting
    // for one to show; "" when none does.
    QString nameStarting(QAccessible::Role role, const QString &prefix, int timeoutMs = 8000);
    // The accessible name of the control that has the keyboard focus ("" when none has it).
    QString focusedName();
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { m_member->key(key, modifiers); }
    // Lets the app run for a moment, for what should not happen (a second request) to have its chance.
    static void settle(int ms = 300) { driver::Member::settle(ms); }
    // Lets the app run until it has no call waiting for an answer and its pages have settled, so that a
    // count of the server's requests afterwards holds every request what came before would make. This
    // reads the app's own network state: it is the journeys' one look inside besides the driver.
    static void quiet();

    // Requests the server received since the journey began (or since resetServer), with that method
    // and path (the path without /api/v1).
    QList<ReceivedRequest> received(const QString &method, const QString &path);
    // How many GETs of `path` the server received; each must carry the member's bearer token and no query.
    int memberGets(const QString &path);
    // Forgets the requests received so far and any canned answer not yet used.
    void resetServer();
    // A fresh start of the app, as after its process ended: the root loaded again on the preference
    // store in `storeDirectory` (this journey's own when empty), which is read from disk as a new
    // process reads it, nothing of the earlier root's left.
    void startAgain(const QString &storeDirectory = {});
    // A journey may run part of itself in a child process of the test binary (to kill it, say): that
    // child shares this journey's demo server and its preference store is the given directory. Empty
    // outside such a child.
    static QString childStore();
    // The environment that makes a run of this test binary such a child.
    QStringList childEnvironment(const QString &storeDirectory) const;

private:
    void loadRoot();

    static DemoServer *s_server;
    QTemporaryDir m_store;
    std::unique_ptr<QmlProblems> m_problems;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<driver::Member> m_member;
    QQuickWindow *m_window = nullptr;
};

}  // namespace test_support
