pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// One row of "Messages": a rounded card with the picture, the title, the subtitle, the last message and
// the date (or, while searching, the time). The texts arrive display-ready from the list model; the row
// draws an unread conversation in bold, and has a form of its own while a keyword is set.
ListRow {
    id: row
    required property string title
    required property string subTitle
    required property bool showSubTitle
    required property string lastMessage
    required property string trailing
    required property string picture
    required property bool hasPicture
    required property bool unread
    required property bool searchMode
    required property string accessibleName
    signal opened(int index)

    padding: 0
    topInset: 4
    bottomInset: 4
    leftInset: 8
    rightInset: 8
    readings: [accessibleName]
    onClicked: opened(index)
    background: Rectangle {
        radius: 10
        color: Theme.card
        border.color: row.visualFocus ? Theme.focusRing : Theme.divider
        border.width: row.visualFocus ? 2 : 1
    }
    contentItem: row.face
    // Made with the conversation row, not deferred as Qt would: its parts are named by id.
    readonly property Item face: Item {
        implicitHeight: Math.max(72, column.implicitHeight + 24)
        CirclePicture {
            id: avatar
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            radius: row.searchMode ? 20 : row.hasPicture ? 25 : 26
            source: row.picture
            description: row.title
        }
        Column {
            id: column
            anchors.left: avatar.right
            anchors.leftMargin: 16
            anchors.right: date.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            BrandText {
                width: parent.width
                text: row.title
                elide: Text.ElideRight
                font.pixelSize: row.unread && !row.searchMode ? Theme.unreadRowTitleSize : Theme.rowTitleSize
                font.weight: row.searchMode ? Font.DemiBold : row.unread ? Font.Bold : Font.Medium
                color: row.searchMode || row.unread ? Theme.text : Theme.textStrong
            }
            BrandText {
                width: parent.width
                visible: row.showSubTitle
                text: row.subTitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.textSize
                font.weight: row.searchMode ? Font.Bold : Font.Medium
                color: row.searchMode ? Theme.textMuted : Theme.accentText
            }
            BrandText {
                width: parent.width
                text: row.lastMessage
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                font.pixelSize: Theme.messagePreviewSize
                font.weight: row.unread ? Font.Bold : Font.Normal
            }
        }
        BrandText {
            id: date
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: row.trailing
            font.pixelSize: Theme.dateSize
            color: Theme.textMuted
        }
    }
}
