#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/routes.h"

namespace ui {

// The screen names of routes.h for QML, one constant property per screen, named as the screen is:
// `Navigator.push(Routes.ServicesDetailsScrenn22, …)`. A view of one subsystem names another's screen
// only through these, so it needs no import of that subsystem's module.
class Routes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
#define MARKET_SCREEN_PROPERTY(name) Q_PROPERTY(QString name READ name CONSTANT)
    MARKET_SCREENS(MARKET_SCREEN_PROPERTY)
#undef MARKET_SCREEN_PROPERTY
public:
    explicit Routes(QObject *parent = nullptr) : QObject(parent) {}

    // clang-format off
#define MARKET_SCREEN_READ(name) QString name() const { return routes::name; }
    // clang-format on
    MARKET_SCREENS(MARKET_SCREEN_READ)
#undef MARKET_SCREEN_READ
};

}  // namespace ui
