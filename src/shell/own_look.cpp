#include "shell/own_look.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace shell {

void applyOwnLook()
{
    // Theme.qml's colours: white pages and fields, black text, grey controls and hints, indigo selection.
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor black(0x00, 0x00, 0x00);
    const QColor grey200(0xEE, 0xEE, 0xEE);
    const QColor grey500(0x9E, 0x9E, 0x9E);
    const QColor indigo(0x3F, 0x51, 0xB5);
    QPalette palette(grey200, white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, black);
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::AlternateBase, grey200);
    palette.setColor(QPalette::PlaceholderText, grey500);
    palette.setColor(QPalette::Highlight, indigo);
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, indigo);
    palette.setColor(QPalette::ToolTipBase, white);
    palette.setColor(QPalette::ToolTipText, black);
    QGuiApplication::setPalette(palette);
}

}  // namespace shell
