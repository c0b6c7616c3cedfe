#include "wallet/payment_page_state.h"

#include <QDesktopServices>
#include <QUrl>
#include <unistd.h>

#include "platform/app_config.h"
#include "platform/diagnostics.h"
#include "wallet/payment_address.h"

void PaymentPageState::openCashIn(const QString &memberId)
{
    setAddress(wallet::cashInAddress(app_config::webPaymentBaseUrl(), memberId));
}

void PaymentPageState::openPayment(const QString &paymentId, const QString &paymentType)
{
    setAddress(wallet::paymentAddress(app_config::webPaymentBaseUrl(), paymentType, paymentId));
}

void PaymentPageState::setAddress(const QString &address)
{
    m_address = address;
    emit addressChanged();
}

void PaymentPageState::prepareWebEngine() const
{
    // Chromium refuses to start its sandbox as root (containers, CI runners), and the renderer then
    // never comes up. Only for root is the sandbox turned off; every other user keeps it. The engine
    // reads the variable once, when the first web view starts it, which is after this call.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void PaymentPageState::openInBrowser() const
{
    QDesktopServices::openUrl(QUrl(m_address));
}

void PaymentPageState::diag(const QString &line) const
{
    ::diag(line);
}
