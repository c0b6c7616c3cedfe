pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// The rounded brand-gradient button with white text. Named by its label; Return, Enter, Space and a
// screen reader's press action press it.
AbstractButton {
    id: control
    property real radius: 25
    property int fontSize: Theme.buttonTextSize
    property string iconGlyph: ""
    implicitWidth: 200
    implicitHeight: 45
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text.trim().length > 0 ? text.trim() : Accessible.name
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // Qt 6.4 leaves a button's press action without effect unless the control handles it. The role
    // already offers the action; a handler of the attached signal would offer it a second time.
    function accessiblePressAction() { if (enabled) clicked() }

    background: BrandGradient {
        radius: control.radius
        opacity: control.pressed ? 0.8 : 1.0
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focusRing
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.iconGlyph.length > 0 ? control.iconGlyph : control.text
        font.family: control.iconGlyph.length > 0 ? Icons.family : Theme.fontFamily
        font.pixelSize: control.iconGlyph.length > 0 ? Theme.iconSize : control.fontSize
        color: Theme.textOnAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
