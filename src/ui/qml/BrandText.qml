import QtQuick
import Market.Ui

// Text a member reads: Nunito Sans, exposed to assistive technology as static text with its content.
Text {
    font.family: "Nunito Sans"
    font.pixelSize: 14
    color: "black"
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
