#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The side menu: the member's header from the stored entries and the entries their user type sees.
class CustomDrawerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString userType READ userType CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
public:
    // Reads the stored entries once: the menu shows what sign-in stored.
    explicit CustomDrawerState(QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString userType() const { return m_userType; }
    QString imageUrl() const;
    QVariantList entries() const;
    // "App Version " and the version the app was built as.
    static QString versionText();

    // Tapping an entry; pages open on top of the page holding the menu.
    Q_INVOKABLE void activate(int index);
    // "Yes" in the logout dialog.
    Q_INVOKABLE void confirmLogout();

signals:
    void closeRequested();
    void logoutDialogRequested();

private:
    QString m_name;
    QString m_userType;
    QString m_image;
};
