import QtQuick
import Market.Ui

// Text a member reads: Nunito Sans, exposed to assistive technology as static text with its content.
Text {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textSize
    color: Theme.black
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
