pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A text button of the action dialog: an icon and a black label.
AbstractButton {
    id: entry
    property string glyph
    implicitWidth: 230
    implicitHeight: 48
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    function accessiblePressAction() { if (enabled) clicked() }
    background: Rectangle {
        radius: 8
        color: entry.pressed ? Theme.fill : "transparent"
        border.width: entry.visualFocus ? 2 : 0
        border.color: Theme.focusRing
    }
    contentItem: Row {
        spacing: 10
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: entry.glyph
            font.family: Icons.family
            font.pixelSize: Theme.largeIconSize
            color: Theme.accentText
            Accessible.ignored: true
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.actionEntrySize
            color: Theme.text
            Accessible.ignored: true
        }
    }
}
