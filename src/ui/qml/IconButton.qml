pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A button that shows one Material icon; assistive technology reads its short name.
AbstractButton {
    id: control
    property string glyph
    property color color: Theme.card
    property int size: Theme.iconSize
    implicitWidth: 48
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // The role offers the press action (a handler of the attached signal would offer it twice); this
    // gives it its effect, which Qt 6.4 leaves out.
    function accessiblePressAction() { if (enabled) clicked() }
    background: Rectangle {
        radius: width / 2
        color: control.pressed ? Theme.pressedOnBrand : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focusRing
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.glyph
        font.family: Icons.family
        font.pixelSize: control.size
        color: control.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
