/*
 * Supplies the wording as functions, so each call looks the text up in the translation installed
 * at that moment instead of fixing it at program start. The English strings are also the lookup
 * keys, together with the context "properties"; changing one detaches its existing translations.
 */
#pragma once
#include <QCoreApplication>
#include <QString>

// The words the property, details and schedule pages show, in one place.
namespace properties::texts {

inline QString dateEmpty()
{
    return QCoreApplication::translate("properties", "your Date empty");
}
inline QString timeEmpty()
{
    return QCoreApplication::translate("properties", "your Time empty");
}
inline QString timeUnreadable()
{
    return QCoreApplication::translate("properties", "Enter a time such as 2:05 PM or 14:05");
}
inline QString noAnswer()
{
    return QCoreApplication::translate("properties", "No answer from the server. Please try again.");
}
inline QString noDialler()
{
    return QCoreApplication::translate("properties", "No app on this device can place a call");
}
// The leading blank belongs to the text, because the word is appended directly to the value: 3
// becomes "3 Bed".
inline QString bed()
{
    return QCoreApplication::translate("properties", " Bed");
}
inline QString bath()
{
    return QCoreApplication::translate("properties", " Bath");
}
inline QString sqft()
{
    return QCoreApplication::translate("properties", " sqft");
}
inline QString bedrooms()
{
    return QCoreApplication::translate("properties", " Bedrooms");
}
inline QString bathrooms()
{
    return QCoreApplication::translate("properties", " Bathrooms");
}
inline QString sqFit()
{
    return QCoreApplication::translate("properties", " Sq fit");
}
// A constant outside translation; its trailing blank separates the sign from the amount.
inline const QString peso = QStringLiteral("₱ ");

}  // namespace properties::texts
