#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "model/profile_model.h"
#include "platform/screen_load.h"

// The wallet page: the member's account card and balance from its own profile request.
class WalletScreenState : public ScreenLoad<profile_model::ProfileModel> {
    Q_OBJECT
    QML_ELEMENT
    // The chasing dots stay only until the first answer (or failure) ends the wait.
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(QString accountNumber READ accountNumber NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(QString balance READ balance NOTIFY changed)
    Q_PROPERTY(QString memberId READ memberId NOTIFY changed)
public:
    explicit WalletScreenState(QObject *parent = nullptr);

    Q_INVOKABLE void start();
    Q_INVOKABLE void cashIn() const;
    Q_INVOKABLE void openHistory() const;
    Q_INVOKABLE void backToHome() const;

    bool waiting() const;
    QString accountNumber() const;
    QString fullName() const;
    QString balance() const;
    QString memberId() const { return m_memberId; }

private:
    const profile_model::Profile *profile() const;

    QString m_memberId;
};
