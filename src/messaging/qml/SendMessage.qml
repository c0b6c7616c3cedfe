import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// One conversation: title bar, bubbles, emoji panel and the input row.
BrandPage {
    id: page
    property string conversationId
    property string name
    property string picture
    property string subtitle
    property alias threadState: threadState
    property alias sheet: actionsSheet
    property alias deleteDialog: deleteDialog
    property alias inquiryDialog: inquiryDialog
    background: Rectangle { color: "white" }
    Accessible.role: Accessible.Pane
    Accessible.name: name
    focus: true
    Keys.onEscapePressed: threadState.close()
    Keys.onBackPressed: threadState.close()

    SendMessageState {
        id: threadState
        conversationId: page.conversationId
        name: page.name
        picture: page.picture
        subtitle: page.subtitle
        onLoaded: Qt.callLater(function() { if (messageList.visible) messageList.positionViewAtEnd() })
        onShowKeyboard: input.forceActiveFocus()
        onHideKeyboard: page.forceActiveFocus()
        onToast: (text) => toast.show(text)
    }
    Component.onCompleted: Qt.callLater(threadState.start)
    function openSheet(row) {
        actionsSheet.row = row
        actionsSheet.open()
    }
    function openDeleteDialog(row) {
        deleteDialog.row = row
        deleteDialog.mine = threadState.messages.get(row).mine
        deleteDialog.choices = threadState.messages.deleteChoices(row)
        deleteDialog.open()
    }

    header: Rectangle {
        height: threadState.titleBarHeight
        color: "white"
        Accessible.role: Accessible.TitleBar
        Accessible.name: page.name
        IconButton {
            id: back
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: "\ue5c4"
            color: "#3F51B5"
            text: "Back"
            onClicked: threadState.close()
        }
        CirclePicture {
            id: headerPicture
            anchors.left: back.right
            anchors.verticalCenter: parent.verticalCenter
            radius: 25
            source: threadState.pictureSource
            description: page.name
        }
        Column {
            anchors.left: headerPicture.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            BrandText {
                width: parent.width
                text: page.name
                font.pixelSize: 18
                font.bold: true
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
            BrandText {
                width: parent.width
                text: threadState.subtitleLine
                font.pixelSize: 14
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#E0E0E0" }
    }

    // A tap on the page outside the controls puts the keyboard away.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    ThreeBounce {
        anchors.centerIn: parent
        visible: threadState.loading
        color: "#3F51B5"
        size: 50
    }

    Column {
        anchors.fill: parent
        visible: !threadState.loading
        ListView {
            id: messageList
            objectName: "messageList"
            width: parent.width
            height: parent.height - unsentColumn.height - (emojiPanel.visible ? emojiPanel.height : 0) - inputRow.height
            clip: true
            spacing: 2
            model: threadState.hasModel ? threadState.messages : null
            delegate: ThreadBubble {
                width: messageList.width
                avatar: threadState.pictureSource
                onTapped: (row) => { if (threadState.tapBubble(row)) page.openSheet(row) }
                onClickHere: inquiryDialog.open()
                onCreateInvoice: (row) => threadState.createInvoice(row)
            }
        }
        Column {
            id: unsentColumn
            width: parent.width
            Repeater {
                model: threadState.unsent
                delegate: Rectangle {
                    required property string modelData
                    required property int index
                    width: unsentColumn.width
                    height: 44
                    color: "#FFEBEE"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Not sent" + ": " + modelData
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.right: resendButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Not sent" + ": " + modelData
                        elide: Text.ElideRight
                        font.family: "Nunito Sans"
                        color: "#B71C1C"
                    }
                    Button {
                        id: resendButton
                        anchors.right: dismiss.left
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        text: "Resend"
                        Accessible.name: text
                        onClicked: threadState.resend(index)
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Accessible.onPressAction: if (enabled) clicked()
                    }
                    IconButton {
                        id: dismiss
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "\ue5cd"
                        color: "#B71C1C"
                        text: "Dismiss"
                        onClicked: threadState.dismissUnsent(index)
                    }
                }
            }
        }
        EmojiPanel {
            id: emojiPanel
            objectName: "emojiPanel"
            width: parent.width
            visible: threadState.emojiPanelShown
            model: threadState.emoji
            onPicked: (emoji) => threadState.pickEmoji(emoji)
        }
        Item {
            id: inputRow
            width: parent.width
            height: Math.max(56, input.implicitHeight + 16)
            IconButton {
                id: inquiryControl
                objectName: "inquiryControl"
                visible: threadState.isProvider
                width: visible ? 44 : 0
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                glyph: "\ue8fd"
                color: "#3F51B5"
                text: "Send Inquery"
                onClicked: inquirySheet.open()
            }
            TextField {
                id: input
                objectName: "messageInput"
                anchors.left: inquiryControl.right
                anchors.leftMargin: 6
                anchors.right: sendButton.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: threadState.inputText
                placeholderText: "Type a message!"
                leftPadding: 46
                font.family: "Nunito Sans"
                font.pixelSize: 15
                Accessible.role: Accessible.EditableText
                Accessible.name: "Type a message!"
                background: Rectangle { radius: height / 2; color: "#EEEEEE" }
                onTextEdited: threadState.inputText = text
                onAccepted: threadState.sendTextMessage()
                IconButton {
                    objectName: "emojiToggle"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "\ue7f2"
                    color: "#757575"
                    text: "Emoji"
                    onClicked: threadState.toggleEmojiKeyboardContainer()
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
                text: "Send"
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: threadState.sendTextMessage()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.onPressAction: if (enabled) clicked()
                background: Rectangle { radius: 10; color: "#E8EAF6"; border.width: sendButton.visualFocus ? 2 : 0; border.color: "#FFC107" }
                contentItem: Text {
                    text: "\ue163"
                    font.family: "Material Icons"
                    font.pixelSize: 24
                    color: "#3F51B5"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
    }

    MessageActionsSheet {
        id: actionsSheet
        onCopyRequested: (row) => threadState.copyMessage(row)
        onDeleteRequested: (row) => page.openDeleteDialog(row)
    }
    DeleteDialog {
        id: deleteDialog
        onChosen: (row, type) => threadState.deleteMessage(row, type)
    }
    InquirySheet {
        id: inquirySheet
        onSendInquery: threadState.sendInquiryRequest()
    }
    BasicInformationDialog {
        id: inquiryDialog
        threadState: threadState
    }
    Toast {
        id: toast
        anchors.centerIn: undefined
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
    }
}
