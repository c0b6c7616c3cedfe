pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The input row: the provider's inquiry control, the message field with its emoji toggle, and Send.
Item {
    id: inputRow
    property ComposerState composer
    property bool inquiryControlShown: false
    signal inquiryRequested()
    function focusInput() { input.forceActiveFocus() }
    height: Math.max(56, input.implicitHeight + 16)
    IconButton {
        id: inquiryControl
        objectName: "inquiryControl"
        visible: inputRow.inquiryControlShown
        width: visible ? 44 : 0
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.helpOutline
        color: Theme.accentText
        // Named apart from the sheet's "Send Inquery" it opens, so a screen reader tells the two apart.
        text: qsTr("Inquiry")
        onClicked: inputRow.inquiryRequested()
    }
    TextField {
        id: input
        objectName: "messageInput"
        anchors.left: inquiryControl.right
        anchors.leftMargin: 6
        anchors.right: sendButton.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: inputRow.composer ? inputRow.composer.messageText : ""
        placeholderText: qsTr("Type a message!")
        leftPadding: 46
        font.family: Theme.fontFamily
        font.pixelSize: Theme.inputTextSize
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTr("Type a message!")
        background: Rectangle { radius: height / 2; color: Theme.fill }
        onTextEdited: inputRow.composer.messageText = text
        onAccepted: inputRow.composer.send()
        IconButton {
            objectName: "emojiToggle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.mood
            color: Theme.textMuted
            text: qsTr("Emoji")
            onClicked: inputRow.composer.toggleEmojiKeyboardContainer()
        }
    }
    AbstractButton {
        id: sendButton
        objectName: "sendButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        text: qsTr("Send")
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: inputRow.composer.send()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        function accessiblePressAction() { if (enabled) clicked() }
        background: Rectangle { radius: 10; color: Theme.selectedFill; border.width: sendButton.visualFocus ? 2 : 0; border.color: Theme.focusRing }
        contentItem: Text {
            textFormat: Text.PlainText
            text: Icons.send
            font.family: Icons.family
            font.pixelSize: Theme.iconSize
            color: Theme.accentText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
