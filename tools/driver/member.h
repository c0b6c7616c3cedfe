#pragma once
#include <QAccessible>
#include <QString>
#include <QStringList>

#include "wait_for.h"

class QQuickWindow;

namespace driver {

// A member at the screen, as a screen reader or an automation tool sees it: controls are found by
// role and accessible name in the accessibility tree, pressed through their accessibility action and
// typed into through key events. Nothing here reaches into a view-model, so a control a screen reader
// cannot use is a control this driver cannot use either.
class Member {
public:
    explicit Member(QQuickWindow *window);

    // A shown node with this role and exactly this name; waits for it (running the event loop) up to
    // timeoutMs. nullptr, with lastError() saying why, when none appeared.
    QAccessibleInterface *find(QAccessible::Role role, const QString &name, int timeoutMs = 5000);
    // Whether a shown node reads `text` (its name, or the value of an input) within timeoutMs.
    bool sees(const QString &text, int timeoutMs = 5000);
    // Whether no shown node reads `text` within timeoutMs, and still none a moment later.
    bool doesNotSee(const QString &text, int timeoutMs = 5000);

    // Activates the node through its accessibility press action. False when the node is missing, or
    // offers no press action or more than one.
    bool press(QAccessible::Role role, const QString &name, int timeoutMs = 5000);
    // Gives the input the focus (through its accessibility focus action; a tap on it otherwise) and
    // types `text` as key events, replacing nothing: what was there stays.
    bool type(QAccessible::Role role, const QString &name, const QString &text, int timeoutMs = 5000);
    // Types `text` as key events into whatever has the focus.
    void typeHere(const QString &text);
    // A mouse tap on the middle of the node: for tools that must reach a control offering no press action.
    bool tap(QAccessibleInterface *node);
    // One key press and release to whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The shown control that has the keyboard focus, or nullptr.
    QAccessibleInterface *focused() const;
    // What an input holds now, or a null string when it is not shown.
    QString valueOf(QAccessible::Role role, const QString &name, int timeoutMs = 5000);
    // The names of the shown nodes with this role, in reading order.
    QStringList namesOf(QAccessible::Role role) const;
    // Every text the member can read now (static texts, names of controls), in reading order.
    QStringList visibleTexts() const;
    // The shown tree, one node a line ("role name"), for a failing test's message.
    QString dump() const;
    // Why the last failed call failed.
    QString lastError() const { return m_error; }

    // Lets the event loop run (animations end, answers arrive).
    static void settle(int ms);

private:
    QQuickWindow *m_window;
    QString m_error;
};

QString roleName(QAccessible::Role role);

}  // namespace driver
