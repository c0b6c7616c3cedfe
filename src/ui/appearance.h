#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/colour_scheme_portal.h"

class QQmlEngine;
class QJSEngine;

namespace ui {

// Light or dark, for every view: the member's choice on this device (System, Light, Dark), where System
// follows the desktop's preference live. The last preference the desktop told is kept on the device, so
// the first frame already has the right palette; the portal's answer, which comes after it, only
// changes it when the desktop's preference has changed since.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Choice choice READ choice WRITE setChoice NOTIFY choiceChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)
public:
    enum Choice { System, Light, Dark };
    Q_ENUM(Choice)

    static Appearance *instance();
    static Appearance *create(QQmlEngine *, QJSEngine *);

    Choice choice() const { return m_choice; }
    void setChoice(Choice choice);
    bool dark() const { return m_choice == Dark || (m_choice == System && m_systemDark); }
    bool systemDark() const { return m_systemDark; }

    // Starts following the desktop (idempotent). Start-up calls it once the first frame is out.
    void followDesktop();
    // Reads the device's stored choice again (tests that start the app twice in one process).
    void reloadStored();
    ColourSchemePortal &portal() { return m_portal; }

signals:
    void choiceChanged();
    void darkChanged();
    void systemDarkChanged();

private:
    explicit Appearance(QObject *parent = nullptr);
    void systemSchemeChanged();

    ColourSchemePortal m_portal;
    Choice m_choice = System;
    bool m_systemDark = false;
};

}  // namespace ui
