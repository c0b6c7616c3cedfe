pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A text that acts when tapped (e.g. "Forgot?"); a link for assistive technology, reachable by Tab.
AbstractButton {
    id: link
    property color color: Theme.text
    property int fontSize: Theme.textSize
    property bool bold: false
    focusPolicy: Qt.StrongFocus
    padding: 2
    Accessible.role: Accessible.Link
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // The role offers the press action (a handler of the attached signal would offer it twice); this
    // gives it its effect, which Qt 6.4 leaves out.
    function accessiblePressAction() { if (enabled) clicked() }
    background: Rectangle {
        color: "transparent"
        border.width: link.visualFocus ? 1 : 0
        border.color: Theme.focusRing
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: link.text
        color: link.color
        font.family: Theme.fontFamily
        font.pixelSize: link.fontSize
        font.bold: link.bold
        Accessible.ignored: true
    }
}
