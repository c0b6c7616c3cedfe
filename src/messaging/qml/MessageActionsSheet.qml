pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The Copy/Delete sheet of a message: a bottom sheet with rounded top corners.
Popup {
    id: sheet
    // The message it was opened for, taken at that moment: {messageId, body, mine, choices}.
    property var message: ({})
    signal copyRequested(var message)
    signal deleteRequested(var message)
    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: 102
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: Theme.card
        radius: 15
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 15; color: Theme.card }
    }
    contentItem: sheet.face
    // Made with the message actions sheet, not deferred as Qt would: its parts are named by id.
    readonly property Item face: Item {
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Message actions")
    Row {
        anchors.centerIn: parent
        spacing: 48
        Repeater {
            model: [{ label: qsTr("Copy"), glyph: Icons.copy }, { label: qsTr("Delete"), glyph: Icons.trash }]
            delegate: AbstractButton {
                id: action
                required property var modelData
                required property int index
                objectName: action.modelData.label
                width: 80
                height: 80
                text: action.modelData.label
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: action.index === 0 ? sheet.copyRequested(sheet.message) : sheet.deleteRequested(sheet.message)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                function accessiblePressAction() { if (enabled) clicked() }
                background: Rectangle { radius: 8; color: "transparent"; border.width: action.visualFocus ? 2 : 0; border.color: Theme.focusRing }
                contentItem: Column {
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: action.modelData.glyph
                        font.family: Icons.family
                        font.pixelSize: Theme.largeIconSize
                        color: Theme.accentText
                        Accessible.ignored: true
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: action.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.choiceSize
                        color: Theme.text
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
    }
}
