#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What both payment pages share: the address they load and the readying of the web engine, which is
// left until the first payment page opens so that start-up never pays for it.
class PaymentPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
public:
    explicit PaymentPageState(QObject *parent = nullptr) : QObject(parent) {}

    QString address() const { return m_address; }

    Q_INVOKABLE void openCashIn(const QString &memberId);
    Q_INVOKABLE void openPayment(const QString &paymentId, const QString &paymentType);
    // Called by the page before its web view is made.
    Q_INVOKABLE void prepareWebEngine() const;
    Q_INVOKABLE void openInBrowser() const;
    Q_INVOKABLE void diag(const QString &line) const;

signals:
    void addressChanged();

private:
    void setAddress(const QString &address);

    QString m_address;
};
