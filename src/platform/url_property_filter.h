#pragma once
class QQmlEngine;
class QUrl;

// A url property (an Image's source, say) may hold an address a server named. Of those, only the app's
// own resources (qrc:), picture providers (image:), web addresses (http:, https:) and inline data
// (data:) are opened; any other, a local file first of all, is replaced by an empty address. QML and
// script files the engine loads itself are not url properties and are left alone.
namespace url_property_filter {

bool allows(const QUrl &url);

// Filters the engine's url properties from now on.
void installOn(QQmlEngine &engine);

}  // namespace url_property_filter
