#pragma once
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ui {

// The seam between the pages and the one side menu, which belongs to the shell: a page that has the menu
// attached says so while it is shown (its edge then slides the menu in), and its menu button asks for
// the menu here. Pages know nothing of the menu's entries or of where the shell shows it.
class SideMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool offered READ offered NOTIFY offeredChanged)
public:
    static SideMenu *instance();
    static SideMenu *create(QQmlEngine *, QJSEngine *);

    // True while a page shown has the menu attached.
    bool offered() const { return !m_offeringPages.isEmpty(); }
    // `page` has the menu attached and is shown (or no longer is); a page that goes stops offering it.
    Q_INVOKABLE void offer(QObject *page, bool shown);
    // The member asks for the menu on a page that has it.
    Q_INVOKABLE void open();

signals:
    void offeredChanged();
    void openRequested();

private:
    SideMenu() = default;  // one per run: QML and C++ reach it through instance()

    QList<QObject *> m_offeringPages;
};

}  // namespace ui
