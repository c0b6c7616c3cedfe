/*
 * Builds the web payment addresses by joining a slash-terminated base with percent-encoded values.
 */
#include "wallet/payment_address.h"

#include <QUrl>

namespace wallet {
namespace {
QString encoded(const QString &text)
{
    // Percent-encoding yields plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
}  // namespace

QString paymentBase(const QString &base)
{
    return base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
}

QString cashInAddress(const QString &base, const QString &memberId)
{
    return paymentBase(base) + QStringLiteral("cash-in?user_id=") + encoded(memberId);
}

QString paymentAddress(const QString &base, const QString &paymentType, const QString &id)
{
    // An id of "a/b" becomes "a%2Fb" here.
    return paymentBase(base) + encoded(paymentType) + QLatin1Char('/') + encoded(id);
}

}  // namespace wallet
