pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// Text a member reads: Nunito Sans, exposed to assistive technology as static text with its content.
// Plain text always: most of what it shows comes from servers and other members, and Qt's automatic
// format would draw anything that looks like markup (and fetch the pictures it names).
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textSize
    color: Theme.text
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
