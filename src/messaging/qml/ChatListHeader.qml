pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// Over the chat tab's conversations, scrolling with them: the search field, the recent strip and the
// two headings. The tab makes it from this file and hands it the tab's state once made: Qt 6.4's list
// views refuse a bound header component, which one written inside the tab would be.
Column {
    id: header
    property ChatScreenState chatState: null
    width: ListView.view ? ListView.view.width : 0
    spacing: 8
    topPadding: 12
    TextField {
        id: search
        objectName: "searchField"
        x: 16
        width: parent.width - 32
        placeholderText: qsTr("Search People")
        text: header.chatState ? header.chatState.keyword : ""
        leftPadding: 44
        font.family: Theme.fontFamily
        font.pixelSize: Theme.inputTextSize
        Accessible.name: qsTr("Search People")
        Accessible.role: Accessible.EditableText
        background: Rectangle { radius: 12; color: Theme.cardMuted }
        onTextChanged: if (header.chatState) header.chatState.keyword = text
        Text {
            textFormat: Text.PlainText
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: Icons.search
            font.family: Icons.family
            font.pixelSize: Theme.fieldIconSize
            color: Theme.textMuted
            Accessible.ignored: true
        }
    }
    BrandText {
        x: 16
        text: qsTr("Recent")
        font.pixelSize: Theme.listHeadingSize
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
        model: header.chatState ? header.chatState.recent : null
        currentIndex: -1
        Accessible.name: qsTr("Recent")
        delegate: ItemDelegate {
            id: recent
            required property int index
            required property string title
            required property string picture
            width: 72
            height: 130
            padding: 0
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: recent.title
            onClicked: header.chatState.openRecent(recent.index)
            Keys.onReturnPressed: header.chatState.openRecent(recent.index)
            Keys.onEnterPressed: header.chatState.openRecent(recent.index)
            Accessible.onPressAction: if (enabled) clicked()
            background: Rectangle { color: recent.visualFocus ? Theme.selectedFill : "transparent"; radius: 8 }
            contentItem: Column {
                spacing: 6
                topPadding: 10
                CirclePicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    radius: 25
                    source: recent.picture
                    description: recent.title
                }
                BrandText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 55
                    text: recent.title
                    font.pixelSize: Theme.textSize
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
        text: qsTr("Messages")
        font.pixelSize: Theme.listHeadingSize
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }
    Item { width: 1; height: 4 }
}
