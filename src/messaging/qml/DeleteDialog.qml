pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The deletion choices for one message: both for the member's own, "Remove for you" for another's,
// nothing for another's message that is already removed.
Dialog {
    id: dialog
    // The message of the sheet beneath: {messageId, mine, choices: [{label, deleteType}]}.
    property var message: ({})
    readonly property var choices: message.choices || []
    readonly property bool mine: message.mine === true
    signal chosen(var messageId, string deleteType)
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(320, parent ? parent.width - 48 : 320)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Painted by us: without it the choices stood on the dimmed thread with no dialog around them.
    background: Rectangle { radius: 8; color: Theme.card }
    contentItem: dialog.face
    // Made with the delete dialog, not deferred as Qt would: its parts are named by id.
    readonly property Flickable face: Flickable {
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Delete message")
        implicitHeight: Math.max(24, choiceColumn.implicitHeight)
        contentHeight: choiceColumn.implicitHeight
        clip: true
        Column {
            id: choiceColumn
            width: parent.width
            Repeater {
                model: dialog.choices
                delegate: ItemDelegate {
                    id: choice
                    required property var modelData
                    width: choiceColumn.width
                    text: choice.modelData.label
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: {
                        dialog.chosen(dialog.message.messageId, choice.modelData.deleteType)
                        dialog.close()
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Accessible.onPressAction: if (enabled) clicked()
                    contentItem: Row {
                        layoutDirection: dialog.mine ? Qt.RightToLeft : Qt.LeftToRight
                        spacing: 12
                        Text {
                            textFormat: Text.PlainText
                            text: Icons.trash
                            font.family: Icons.family
                            font.pixelSize: Theme.iconSize
                            color: Theme.accentText
                            Accessible.ignored: true
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: choiceColumn.width - 60
                            text: choice.modelData.label
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.choiceSize
                            color: Theme.text
                            horizontalAlignment: dialog.mine ? Text.AlignLeft : Text.AlignLeft
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
