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
    Accessible.name: "Chat"
    sideMenu: true

    ChatScreenState { id: chatState }
    // After the first frame: push token, list connection, first load.
    Component.onCompleted: Qt.callLater(chatState.start)

    header: BrandTitleBar {
        title: "Chat"
        showMenu: true
    }

    ThreeBounce {
        visible: chatState.loading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        color: Theme.accentText
        size: 50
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
        header: Column {
            width: list.width
            spacing: 8
            topPadding: 12
            TextField {
                id: search
                objectName: "searchField"
                x: 16
                width: parent.width - 32
                placeholderText: "Search People"
                text: chatState.keyword
                leftPadding: 44
                font.family: Theme.fontFamily
                font.pixelSize: 15
                Accessible.name: "Search People"
                Accessible.role: Accessible.EditableText
                background: Rectangle { radius: 12; color: Theme.cardMuted }
                onTextChanged: chatState.keyword = text
                Text {
                    textFormat: Text.PlainText
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: Icons.search
                    font.family: Icons.family
                    font.pixelSize: 22
                    color: Theme.textMuted
                    Accessible.ignored: true
                }
            }
            BrandText {
                x: 16
                text: "Recent"
                font.pixelSize: 19
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }
            ListView {
                id: strip
                objectName: "recentStrip"
                width: parent.width
                height: 130
                orientation: ListView.Horizontal
                spacing: 4
                leftMargin: 12
                model: chatState.recent
                currentIndex: -1
                Accessible.name: "Recent"
                delegate: ItemDelegate {
                    required property int index
                    required property string title
                    required property string picture
                    width: 72
                    height: 130
                    padding: 0
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: title
                    onClicked: chatState.openRecent(index)
                    Keys.onReturnPressed: chatState.openRecent(index)
                    Keys.onEnterPressed: chatState.openRecent(index)
                    Accessible.onPressAction: if (enabled) clicked()
                    background: Rectangle { color: parent.visualFocus ? Theme.selectedFill : "transparent"; radius: 8 }
                    contentItem: Column {
                        spacing: 6
                        topPadding: 10
                        CirclePicture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            radius: 25
                            source: picture
                            description: title
                        }
                        BrandText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 55
                            text: title
                            font.pixelSize: 14
                            lineHeight: 1.1
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
            BrandText {
                x: 16
                text: "Messages"
                font.pixelSize: 19
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }
            Item { width: 1; height: 4 }
        }
        delegate: ConversationRow {
            width: list.width
            onOpened: (row) => chatState.openRow(row)
        }
    }
}
