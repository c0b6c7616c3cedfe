/*
 * Gives the application a palette of fixed colours, light or dark by ui::Appearance. applyOwnLook
 * sets it at once and again on each darkChanged, rebuilding it from the current dark().
 */
#include "shell/own_look.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "ui/appearance.h"

namespace shell {
namespace {
// Theme.qml's page, text, muted and selection colours of either palette.
QPalette ownPalette(bool dark)
{
    const QColor page = dark ? QColor(0x12, 0x12, 0x12) : QColor(0xFF, 0xFF, 0xFF);
    const QColor raised = dark ? QColor(0x2C, 0x2C, 0x2C) : QColor(0xEE, 0xEE, 0xEE);
    const QColor text = dark ? QColor(0xE8, 0xE8, 0xE8) : QColor(0x00, 0x00, 0x00);
    const QColor hint = dark ? QColor(0x9E, 0x9E, 0x9E) : QColor(0x70, 0x70, 0x70);
    const QColor indigo(0x3F, 0x51, 0xB5);
    const QColor link = dark ? QColor(0x9F, 0xA8, 0xDA) : indigo;
    // The constructor derives the remaining roles from a button and a window colour; the calls
    // below then override single roles. setColor without a colour group covers active, inactive
    // and disabled alike, so disabled text keeps the normal text colour.
    QPalette palette(raised, page);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, page);
    palette.setColor(QPalette::AlternateBase, raised);
    palette.setColor(QPalette::PlaceholderText, hint);
    palette.setColor(QPalette::Highlight, indigo);
    palette.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::ToolTipBase, page);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}
}  // namespace

void applyOwnLook()
{
    ui::Appearance *appearance = ui::Appearance::instance();
    QGuiApplication::setPalette(ownPalette(appearance->dark()));
    // The static's initialiser runs once per process, so calling applyOwnLook again sets the
    // palette anew but adds no second connection.
    static const bool following = [appearance] {
        QObject::connect(appearance, &ui::Appearance::darkChanged, appearance,
                         [appearance] { QGuiApplication::setPalette(ownPalette(appearance->dark())); });
        return true;
    }();
    Q_UNUSED(following);
}

}  // namespace shell
