pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A button of one solid colour with white text. Named by its label; Return, Enter and a screen reader's
// press action press it.
AbstractButton {
    id: control
    property color color: Theme.accent
    property real radius: 4
    property int fontSize: Theme.buttonTextSize
    implicitWidth: implicitContentWidth + 32
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text.trim()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // Qt 6.4 leaves a button's press action without effect unless the control handles it. The role
    // already offers the action; a handler of the attached signal would offer it a second time.
    function accessiblePressAction() { if (enabled) clicked() }

    background: Rectangle {
        radius: control.radius
        color: control.color
        opacity: control.enabled ? (control.pressed ? 0.8 : 1.0) : 0.5
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focusRing
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font.family: Theme.fontFamily
        font.pixelSize: control.fontSize
        color: Theme.textOnAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
