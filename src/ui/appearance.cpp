#include "ui/appearance.h"

#include <QQmlEngine>

#include "platform/device_settings.h"

namespace ui {
namespace {
// Stored texts: fixed, so a newer build reads what an older one kept.
const QString choiceKey = QStringLiteral("colour_scheme");
const QString systemKey = QStringLiteral("desktop_colour_scheme");

Appearance::Choice storedChoice()
{
    const QString text = DeviceSettings::get(choiceKey);
    if (text == QLatin1String("light"))
        return Appearance::Light;
    if (text == QLatin1String("dark"))
        return Appearance::Dark;
    return Appearance::System;
}
}  // namespace

Appearance *Appearance::instance()
{
    static Appearance *appearance = new Appearance;
    return appearance;
}

Appearance *Appearance::create(QQmlEngine *, QJSEngine *)
{
    Appearance *appearance = instance();
    QQmlEngine::setObjectOwnership(appearance, QQmlEngine::CppOwnership);
    return appearance;
}

Appearance::Appearance(QObject *parent) : QObject(parent)
{
    connect(&m_portal, &ColourSchemePortal::schemeChanged, this, &Appearance::systemSchemeChanged);
    // The first answer (or none: no portal, no bus) replaces the stored preference even when it reads as
    // the portal's initial "no preference", which raises no change.
    connect(&m_portal, &ColourSchemePortal::settled, this, &Appearance::systemSchemeChanged);
    reloadStored();
}

void Appearance::reloadStored()
{
    const bool wasDark = dark();
    const Choice choice = storedChoice();
    const bool choiceMoved = choice != m_choice;
    m_choice = choice;
    const bool systemDark = DeviceSettings::get(systemKey) == QLatin1String("dark");
    const bool systemMoved = systemDark != m_systemDark;
    m_systemDark = systemDark;
    if (choiceMoved)
        emit choiceChanged();
    if (systemMoved)
        emit systemDarkChanged();
    if (dark() != wasDark)
        emit darkChanged();
}

void Appearance::setChoice(Choice choice)
{
    if (choice == m_choice)
        return;
    const bool wasDark = dark();
    m_choice = choice;
    DeviceSettings::set(choiceKey, choice == Light  ? QStringLiteral("light")
                                   : choice == Dark ? QStringLiteral("dark")
                                                    : QString());
    emit choiceChanged();
    if (dark() != wasDark)
        emit darkChanged();
}

void Appearance::followDesktop()
{
    m_portal.start();
}

void Appearance::systemSchemeChanged()
{
    // No preference reads as light, as the desktop itself shows it.
    const bool systemDark = m_portal.scheme() == ColourSchemePortal::Scheme::Dark;
    DeviceSettings::set(systemKey, systemDark ? QStringLiteral("dark") : QString());
    if (systemDark == m_systemDark)
        return;
    const bool wasDark = dark();
    m_systemDark = systemDark;
    emit systemDarkChanged();
    if (dark() != wasDark)
        emit darkChanged();
}

}  // namespace ui
