import QtQuick
import QtQuick.Controls
import Market.Ui

// A button that shows one Material icon; assistive technology reads its short name.
AbstractButton {
    id: control
    property string glyph
    property color color: "white"
    property int size: 24
    implicitWidth: 48
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.onPressAction: if (enabled) clicked()
    background: Rectangle {
        radius: width / 2
        color: control.pressed ? "#33FFFFFF" : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: "#FFC107"
    }
    contentItem: Text {
        text: control.glyph
        font.family: "Material Icons"
        font.pixelSize: control.size
        color: control.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
