pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// The chat tab: search, the Recent strip and the Messages rows over one scrolling page.
BrandPage {
    id: page
    property alias chatState: chatState
    background: Rectangle { color: Theme.page }
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Chat")
    sideMenu: true
    // The list's header, made from its own file (see ChatListHeader).
    readonly property Component listHeader: Qt.createComponent("ChatListHeader.qml")

    ChatScreenState { id: chatState }
    // On the next turn of the event loop, once the page is built: push token, list connection, first load.
    Timer {
        interval: 0
        running: true
        onTriggered: chatState.start()
    }

    header: BrandTitleBar {
        title: qsTr("Chat")
        showMenu: true
    }

    ThreeBounce {
        visible: chatState.loading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        color: Theme.accentText
        size: Theme.spinnerSize
    }

    ConnectingLine {
        id: connectingLine
        anchors.top: parent.top
        width: parent.width
        away: chatState.connectionAway
    }

    ListView {
        id: list
        objectName: "conversationList"
        anchors.top: connectingLine.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !chatState.loading
        boundsBehavior: Flickable.DragAndOvershootBounds
        // The model is never swapped and no row is made current: either would give a row the focus
        // and take it from the search field the member is typing in. Rows change in place.
        model: chatState.rows
        currentIndex: -1
        header: page.listHeader
        onHeaderItemChanged: if (headerItem) (headerItem as ChatListHeader).chatState = chatState
        delegate: ConversationRow {
            width: list.width
            onOpened: (row) => chatState.openRow(row)
        }
    }
}
