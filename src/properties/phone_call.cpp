/*
 * Reduces free phone text to a tel: address and hands it to the desktop; text without a digit
 * becomes an empty QUrl, which makePhoneCall() refuses before the desktop is asked.
 */
#include "properties/phone_call.h"

#include <QDesktopServices>

namespace properties {

QUrl telUrl(const QString &phone)
{
    static const QString separators = QStringLiteral(" -.()");
    QString kept;
    bool anyDigit = false;
    for (const QChar c : phone.trimmed()) {
        // isDigit() also accepts the digits of other scripts, so the second test narrows it to
        // ASCII 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            kept += c;
            anyDigit = true;
        } else if (c == QLatin1Char('+') || separators.contains(c)) {
            kept += c;
        }
    }
    if (!anyDigit)
        return {};
    return QUrl(QStringLiteral("tel:") + kept.trimmed());
}

bool makePhoneCall(const QUrl &tel)
{
    return tel.isValid() && !tel.isEmpty() && QDesktopServices::openUrl(tel);
}

}  // namespace properties
