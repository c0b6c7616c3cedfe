pragma ComponentBehavior: Bound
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
    property bool inputFocusedOnce: false
    background: Rectangle { color: Theme.page }
    Accessible.role: Accessible.Pane
    Accessible.name: name
    focus: true
    // Its back arrow is its own, not a title bar's.
    function goBackByKey(event) { threadState.close() }

    SendMessageState {
        id: threadState
        conversationId: page.conversationId
        name: page.name
        picture: page.picture
        subtitle: page.subtitle
        // Later, once the list has its rows; the page's own functions, so that a page closed
        // meanwhile is left alone.
        onLoaded: showNewestLater.start()
        onCaughtUp: followNewestLater.start()
        onToast: (text) => toast.show(text)
    }
    Connections {
        target: threadState.composer
        function onShowKeyboard() { inputRow.focusInput() }
        function onHideKeyboard() { focusSink.forceActiveFocus() }
    }
    Timer {
        id: showNewestLater
        interval: 0
        onTriggered: page.showNewest()
    }
    Timer {
        id: followNewestLater
        interval: 0
        onTriggered: page.followNewest()
    }
    // The load starts on the next turn of the event loop, once the page is built.
    Timer {
        interval: 0
        running: true
        onTriggered: threadState.start()
    }
    // The first load shows the input, which then takes the focus: the member types at once.
    function showNewest() {
        if (messageList.visible)
            messageList.positionViewAtEnd()
        if (!page.inputFocusedOnce && inputRow.visible) {
            page.inputFocusedOnce = true
            inputRow.focusInput()
        }
    }
    // A reader at the newest messages sees what came while the connection was away; one who scrolled
    // back keeps their place.
    function followNewest() {
        if (messageList.visible && messageList.followsEnd)
            messageList.positionViewAtEnd()
    }
    function openSheet(row) {
        actionsSheet.message = threadState.messages.actionTarget(row)
        actionsSheet.open()
    }
    function openDeleteDialog(message) {
        deleteDialog.message = message
        deleteDialog.open()
    }

    // The name and the line under it take at most two lines each; the bar grows to hold them (a long
    // name above a long subtitle is taller than the usual 75).
    header: Rectangle {
        height: Math.max(threadState.subtitle.length > 0 ? 75 : 60, titleColumn.implicitHeight + 12)
        color: Theme.card
        Accessible.role: Accessible.TitleBar
        Accessible.name: page.name
        IconButton {
            id: back
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.arrowBack
            color: Theme.accentText
            text: qsTr("Back")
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
            id: titleColumn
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
                font.pixelSize: Theme.textSize
                maximumLineCount: 2
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    ThreeBounce {
        anchors.centerIn: parent
        visible: threadState.loading
        color: Theme.accentText
        size: Theme.spinnerSize
    }

    Column {
        anchors.fill: parent
        visible: !threadState.loading
        ConnectingLine {
            id: connectingLine
            width: parent.width
            away: threadState.connectionAway
        }
        ListView {
            id: messageList
            objectName: "messageList"
            width: parent.width
            height: parent.height - connectingLine.height - unsentColumn.height - (emojiPanel.visible ? emojiPanel.height : 0) - inputRow.height
            clip: true
            spacing: 2
            model: threadState.hasModel ? threadState.messages : null
            // A member reading the newest messages keeps them in view when the emoji panel or an unsent
            // text takes room below the list (a shorter list keeps its top, which would hide them).
            property bool followsEnd: true
            onMovementEnded: followsEnd = atYEnd
            onHeightChanged: if (followsEnd && count > 0) positionViewAtEnd()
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

    // Where the focus goes when the keyboard is put away: the page keeps it (its keys still work), no
    // input does. Focusing the page itself would hand it back to the input it last gave it to.
    Item { id: focusSink; focus: true }

    // A tap on the page outside the controls puts the keyboard away. Above the list, which would take
    // the press otherwise; the press goes on to whatever is beneath.
    MouseArea {
        anchors.fill: parent
        z: 1
        function onControl(item, mouse) {
            const p = mapToItem(item, mouse.x, mouse.y)
            return item.visible && p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height
        }
        onPressed: (mouse) => {
            if (!onControl(inputRow, mouse) && !onControl(emojiPanel, mouse) && !onControl(unsentColumn, mouse))
                focusSink.forceActiveFocus()
            mouse.accepted = false
        }
    }

    MessageActionsSheet {
        id: actionsSheet
        onCopyRequested: (message) => threadState.copyMessage(message.body)
        onDeleteRequested: (message) => page.openDeleteDialog(message)
    }
    DeleteDialog {
        id: deleteDialog
        onChosen: (messageId, type) => threadState.deleteMessage(messageId, type)
    }
    InquirySheet {
        id: inquirySheet
        onSendInquery: threadState.composer.sendInquiryRequest()
    }
    BasicInformationDialog {
        id: inquiryDialog
        form: threadState.inquiry
    }
    // In the overlay, above the Copy/Delete sheet whose "Copy" it confirms.
    Toast {
        id: toast
        objectName: "toast"
        parent: Overlay.overlay
        anchors.centerIn: undefined
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
    }
}
