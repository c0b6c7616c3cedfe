#pragma once
#include <QString>
#include <QUrl>

namespace properties {

// The tel: address for a phone text: only "+", digits and separators (blank, "-", ".", "(", ")") are
// kept; empty when no digit is left, so an absent or empty phone offers no call.
QUrl telUrl(const QString &phone);

// Hands the address to the desktop's handler for tel:; false when nothing handles it.
bool makePhoneCall(const QUrl &tel);

}  // namespace properties
