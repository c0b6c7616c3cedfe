#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/page_state.h"

class ProfileProvider;

// What the profile page shows, computed from the shared profile holder: which of the three states
// (spinner, error text, profile) and the display texts of the profile.
class ProfileScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)  // Loading, Failed or Shown
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString joined READ joined NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(QString userType READ userType NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(bool showProviderCards READ showProviderCards NOTIFY changed)
    Q_PROPERTY(QString storedUserType READ storedUserType NOTIFY changed)
    Q_PROPERTY(QString agencyName READ agencyName NOTIFY changed)
public:
    explicit ProfileScreenState(QObject *parent = nullptr);
    // Tests hand their own holder; the app uses the shared one.
    void setProvider(ProfileProvider *provider);

    // The page starts: read the stored entries and ask the holder for the profile.
    Q_INVOKABLE void start();
    // "Yes" in the logout dialog: the push registration is replaced, then the member signs out.
    Q_INVOKABLE void confirmLogout();
    Q_INVOKABLE void backToHome();

    ui::PageState pageState() const;
    QString errorText() const;
    QString joined() const;
    QString imageUrl() const;
    QString fullName() const;
    QString userType() const;
    QString address() const;
    QString email() const;
    QString phone() const;
    bool showProviderCards() const;
    QString storedUserType() const { return m_storedUserType; }
    QString agencyName() const;

signals:
    void changed();

private:
    ProfileProvider *m_provider = nullptr;
    QString m_token;
    QString m_storedUserType;
};
