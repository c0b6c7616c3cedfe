#include "member.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>

namespace driver {
namespace {

// How long a look lets the event loop run before and after a change it waits for.
constexpr int kSettleMs = 200;

// Depth-first over the shown nodes. A hidden node is skipped but not what lies beneath it: the
// window's own root item reads as hidden while the pages in it are shown, and a hidden page's
// controls read as hidden themselves.
bool walk(QAccessibleInterface *node, const std::function<bool(QAccessibleInterface *, int)> &visit, int depth = 0)
{
    if (!node || !node->isValid() || depth > 100)
        return true;
    if (!node->state().invisible && !visit(node, depth))
        return false;
    for (int i = 0; i < node->childCount(); ++i)
        if (!walk(node->child(i), visit, depth + 1))
            return false;
    return true;
}

// The window's node, with every control made since the last look announced to accessibility. A
// screen reader's bridge reports accessibility as active, and each control builds its accessible side
// (names from labels, roles, the password flag) as it is made; offscreen no bridge reports that, so a
// control made after the first announcement would stay as no screen reader ever sees it.
QAccessibleInterface *shownRoot(QQuickWindow *window)
{
    QAccessible::setActive(true);
    return QAccessible::queryAccessibleInterface(window);
}

// While a page slides in, the page it covers is still shown, with controls of the same names (every
// title bar's "Back"); a member presses what the page on top offers once it is there.
bool pageMoving(const QQuickItem *item)
{
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) { return pageMoving(child); });
}

bool pageMoving(QQuickWindow *window)
{
    return pageMoving(window->contentItem());
}

QAccessibleInterface *findIn(QQuickWindow *window, QAccessible::Role role, const QString &name)
{
    if (pageMoving(window))
        return nullptr;
    QAccessibleInterface *found = nullptr;
    walk(shownRoot(window), [&](QAccessibleInterface *node, int) {
        if (!found && node->role() == role && node->text(QAccessible::Name) == name)
            found = node;
        return !found;
    });
    return found;
}

bool reads(QQuickWindow *window, const QString &text)
{
    bool found = false;
    walk(shownRoot(window), [&](QAccessibleInterface *node, int) {
        found = found || node->text(QAccessible::Name) == text || node->text(QAccessible::Value) == text;
        return !found;
    });
    return found;
}

}  // namespace

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return QStringLiteral("Button");
    case QAccessible::PageTab: return QStringLiteral("PageTab");
    case QAccessible::MenuItem: return QStringLiteral("MenuItem");
    case QAccessible::ListItem: return QStringLiteral("ListItem");
    case QAccessible::EditableText: return QStringLiteral("EditableText");
    case QAccessible::StaticText: return QStringLiteral("StaticText");
    case QAccessible::Dialog: return QStringLiteral("Dialog");
    case QAccessible::Graphic: return QStringLiteral("Graphic");
    case QAccessible::CheckBox: return QStringLiteral("CheckBox");
    case QAccessible::TitleBar: return QStringLiteral("TitleBar");
    case QAccessible::Heading: return QStringLiteral("Heading");
    case QAccessible::Pane: return QStringLiteral("Pane");
    case QAccessible::PageTabList: return QStringLiteral("PageTabList");
    case QAccessible::AlertMessage: return QStringLiteral("AlertMessage");
    case QAccessible::Link: return QStringLiteral("Link");
    case QAccessible::Animation: return QStringLiteral("Animation");
    default: return QStringLiteral("role ") + QString::number(int(role));
    }
}

Member::Member(QQuickWindow *window) : m_window(window)
{
    // Quick items build their accessible interfaces only once something listens, as a screen reader does.
    QAccessible::setActive(true);
}

void Member::settle(int ms)
{
    waitFor([] { return false; }, ms);
}

QAccessibleInterface *Member::find(QAccessible::Role role, const QString &name, int timeoutMs)
{
    QAccessibleInterface *found = nullptr;
    waitFor([&] { return (found = findIn(m_window, role, name)) != nullptr; }, timeoutMs);
    if (!found)
        m_error = QStringLiteral("no shown %1 named \"%2\"; the screen shows:\n%3").arg(roleName(role), name, dump());
    return found;
}

bool Member::sees(const QString &text, int timeoutMs)
{
    if (waitFor([&] { return reads(m_window, text); }, timeoutMs))
        return true;
    m_error = QStringLiteral("nothing shown reads \"%1\"; the screen shows:\n%2").arg(text, dump());
    return false;
}

bool Member::doesNotSee(const QString &text, int timeoutMs)
{
    // Gone once a closing transition has run its course (slower under load), and still gone a moment
    // later: a text that comes back counts as shown.
    settle(kSettleMs);
    if (waitFor([&] { return !reads(m_window, text); }, timeoutMs)) {
        settle(kSettleMs);
        if (!reads(m_window, text))
            return true;
    }
    m_error = QStringLiteral("\"%1\" is still shown").arg(text);
    return false;
}

bool Member::press(QAccessible::Role role, const QString &name, int timeoutMs)
{
    QAccessibleInterface *node = find(role, name, timeoutMs);
    if (!node)
        return false;
    QAccessibleActionInterface *actions = node->actionInterface();
    const qsizetype presses = actions ? actions->actionNames().count(QAccessibleActionInterface::pressAction()) : 0;
    if (presses == 0) {
        m_error = QStringLiteral("%1 \"%2\" offers no press action").arg(roleName(role), name);
        return false;
    }
    // A screen reader lists a control's actions to its member: one press offered twice reads as two.
    if (presses > 1) {
        m_error = QStringLiteral("%1 \"%2\" offers its press action %3 times").arg(roleName(role), name).arg(presses);
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

bool Member::type(QAccessible::Role role, const QString &name, const QString &text, int timeoutMs)
{
    QAccessibleInterface *node = find(role, name, timeoutMs);
    if (!node)
        return false;
    // A screen reader moves the focus into a field through its focus action; a field without one is
    // one such a member cannot type into.
    QAccessibleActionInterface *actions = node->actionInterface();
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::setFocusAction())) {
        m_error = QStringLiteral("%1 \"%2\" offers no focus action").arg(roleName(role), name);
        return false;
    }
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    if (!waitFor([&] { return node->isValid() && node->state().focused; }, 1000)) {
        m_error = QStringLiteral("%1 \"%2\" does not take the focus").arg(roleName(role), name);
        return false;
    }
    typeHere(text);
    return true;
}

void Member::typeHere(const QString &text)
{
    for (const QChar c : text) {
        // Text of any script reaches the item as the event's text, as an input method would send it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QGuiApplication::sendEvent(m_window, &press);
        QGuiApplication::sendEvent(m_window, &release);
    }
    QCoreApplication::processEvents();
}

bool Member::tap(QAccessibleInterface *node)
{
    if (!node || !node->isValid()) {
        m_error = QStringLiteral("nothing to tap");
        return false;
    }
    // Where the control is once it has come to rest: a page that is still sliding in would take the
    // tap somewhere else.
    auto centre = [&] {
        if (auto *item = qobject_cast<QQuickItem *>(node->object()))
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        return m_window->mapFromGlobal(node->rect().center());
    };
    QPoint point = centre();
    waitFor(
        [&] {
            settle(60);
            const QPoint now = centre();
            const bool still = now == point && QRect(QPoint(), m_window->size()).contains(now);
            point = now;
            return still;
        },
        3000);
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, point);
    QCoreApplication::processEvents();
    return true;
}

void Member::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    QCoreApplication::processEvents();
}

QString Member::valueOf(QAccessible::Role role, const QString &name, int timeoutMs)
{
    QAccessibleInterface *node = find(role, name, timeoutMs);
    return node ? node->text(QAccessible::Value) : QString();
}

QAccessibleInterface *Member::focused() const
{
    // Focus scopes on the way to the focused control read as focused too; the control is the deepest.
    QAccessibleInterface *found = nullptr;
    walk(shownRoot(m_window), [&](QAccessibleInterface *node, int) {
        if (node->state().focused && node->role() != QAccessible::Window)
            found = node;
        return true;
    });
    return found;
}

QStringList Member::namesOf(QAccessible::Role role) const
{
    QStringList names;
    walk(shownRoot(m_window), [&](QAccessibleInterface *node, int) {
        if (node->role() == role)
            names << node->text(QAccessible::Name);
        return true;
    });
    return names;
}

QStringList Member::visibleTexts() const
{
    QStringList texts;
    walk(shownRoot(m_window), [&](QAccessibleInterface *node, int) {
        const QString name = node->text(QAccessible::Name);
        if (!name.isEmpty() && node->role() != QAccessible::Window && node->role() != QAccessible::Client)
            texts << name;
        return true;
    });
    return texts;
}

QString Member::dump() const
{
    QString out;
    walk(shownRoot(m_window), [&](QAccessibleInterface *node, int depth) {
        out += QString(depth, QLatin1Char(' ')) + roleName(node->role()) + QStringLiteral(" \"") +
               node->text(QAccessible::Name) + QLatin1Char('"');
        const QString value = node->text(QAccessible::Value);
        if (!value.isEmpty())
            out += QStringLiteral(" = \"") + value + QLatin1Char('"');
        out += QLatin1Char('\n');
        return true;
    });
    return out;
}

}  // namespace driver
