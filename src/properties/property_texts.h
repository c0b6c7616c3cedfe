#pragma once
#include <QString>

// The words the property, details and schedule pages show, in one place.
namespace properties::texts {

inline const QString dateEmpty = QStringLiteral("your Date empty");
inline const QString timeEmpty = QStringLiteral("your Time empty");
inline const QString timeUnreadable = QStringLiteral("Enter a time such as 2:05 PM or 14:05");
inline const QString noAnswer = QStringLiteral("No answer from the server. Please try again.");
inline const QString noDialler = QStringLiteral("No app on this device can place a call");
inline const QString bed = QStringLiteral(" Bed");
inline const QString bath = QStringLiteral(" Bath");
inline const QString sqft = QStringLiteral(" sqft");
inline const QString bedrooms = QStringLiteral(" Bedrooms");
inline const QString bathrooms = QStringLiteral(" Bathrooms");
inline const QString sqFit = QStringLiteral(" Sq fit");
inline const QString peso = QStringLiteral("₱ ");

}  // namespace properties::texts
