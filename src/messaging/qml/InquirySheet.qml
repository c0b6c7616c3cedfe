pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The provider's inquiry sheet: one tile that sends the inquiry button into the conversation.
Popup {
    id: sheet
    signal sendInquery()
    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: 115
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: Theme.fill
        radius: 15
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 15; color: Theme.fill }
    }
    contentItem: sheet.face
    // Made with the inquiry sheet, not deferred as Qt would: its parts are named by id.
    readonly property Item face: Item {
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Send Inquery")
    Column {
        anchors.centerIn: parent
        spacing: 6
        AbstractButton {
            id: sendButton
            objectName: "sendInquery"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            text: qsTr("Send Inquery")
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: sheet.sendInquery()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            function accessiblePressAction() { if (enabled) clicked() }
            background: Rectangle { radius: width / 2; color: Theme.accent; border.width: sendButton.visualFocus ? 2 : 0; border.color: Theme.focusRing }
            contentItem: Text {
                textFormat: Text.PlainText
                text: Icons.helpOutline
                font.family: Icons.family
                font.pixelSize: Theme.largeIconSize
                color: Theme.textOnAccent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Send Inquery")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSize
            color: Theme.text
            Accessible.ignored: true
        }
    }
    }
}
