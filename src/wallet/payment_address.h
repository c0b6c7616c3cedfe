#pragma once
#include <QString>

// Addresses of the web payment site. Ids come from the preference store and from server records, so
// they are percent-encoded: an id can neither leave its path segment nor add query parameters.
namespace wallet {

// The base always ends in "/", whether or not the configured value does.
QString paymentBase(const QString &base);
QString cashInAddress(const QString &base, const QString &memberId);
QString paymentAddress(const QString &base, const QString &paymentType, const QString &id);

}  // namespace wallet
