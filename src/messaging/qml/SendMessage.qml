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
    background: Rectangle { color: Theme.white }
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
        onToast: (text) => toast.show(text)
    }
    Connections {
        target: threadState.composer
        function onShowKeyboard() { inputRow.focusInput() }
        function onHideKeyboard() { page.forceActiveFocus() }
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
        color: Theme.white
        Accessible.role: Accessible.TitleBar
        Accessible.name: page.name
        IconButton {
            id: back
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.arrowBack
            color: Theme.indigo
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
                font.pixelSize: Theme.titleSize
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
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    // A tap on the page outside the controls puts the keyboard away.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { page.forceActiveFocus(); mouse.accepted = false }
    }

    ThreeBounce {
        anchors.centerIn: parent
        visible: threadState.loading
        color: Theme.indigo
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
        UnsentTexts {
            id: unsentColumn
            width: parent.width
            composer: threadState.composer
        }
        EmojiPanel {
            id: emojiPanel
            objectName: "emojiPanel"
            width: parent.width
            visible: threadState.composer.emojiPanelShown
            model: threadState.composer.emoji
            onPicked: (emoji) => threadState.composer.pickEmoji(emoji)
        }
        ComposerRow {
            id: inputRow
            width: parent.width
            composer: threadState.composer
            inquiryControlShown: threadState.isProvider
            onInquiryRequested: inquirySheet.open()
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
        onSendInquery: threadState.composer.sendInquiryRequest()
    }
    BasicInformationDialog {
        id: inquiryDialog
        form: threadState.inquiry
    }
    Toast {
        id: toast
        anchors.centerIn: undefined
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
    }
}
