#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The home screen's state: the member's tabs and the page above them.
class BottomNavBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QString currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(QUrl currentPageUrl READ currentPageUrl NOTIFY changed)
public:
    explicit BottomNavBarState(QObject *parent = nullptr);

    // Reads the stored user type. Not the token, which nothing here uses: in the first frame its read
    // could only wait for the secret store.
    Q_INVOKABLE void start();
    Q_INVOKABLE void tapTab(int index);

    QVariantList tabs() const;
    // One value for the whole run, shared by every home screen.
    static int selectedIndex();
    QString currentPage() const { return m_currentPage; }
    QUrl currentPageUrl() const;

signals:
    void changed();

private:
    std::optional<QString> m_userType;
    QString m_currentPage;
};
