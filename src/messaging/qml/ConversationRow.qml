import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// One row of "Messages": a rounded card with the picture, the title, the subtitle, the last message and
// the date (or, while searching, the time). Every value arrives display-ready from the list model.
ItemDelegate {
    id: row
    required property int index
    required property string title
    required property string subTitle
    required property bool showSubTitle
    required property string lastMessage
    required property string trailing
    required property string picture
    required property int pictureRadius
    required property int titleWeight
    required property int titleSize
    required property string titleColor
    required property int subTitleWeight
    required property string subTitleColor
    required property int messageWeight
    required property string accessibleName
    signal opened(int index)

    padding: 0
    topInset: 4
    bottomInset: 4
    leftInset: 8
    rightInset: 8
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Keys.onReturnPressed: opened(index)
    Keys.onEnterPressed: opened(index)
    Accessible.onPressAction: if (enabled) clicked()
    onClicked: opened(index)
    background: Rectangle {
        radius: 10
        color: Theme.white
        border.color: row.visualFocus ? Theme.focusRing : Theme.divider
        border.width: row.visualFocus ? 2 : 1
    }
    contentItem: Item {
        implicitHeight: Math.max(72, column.implicitHeight + 24)
        CirclePicture {
            id: avatar
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            radius: row.pictureRadius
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
                font.pixelSize: row.titleSize
                font.weight: row.titleWeight
                color: row.titleColor.length ? row.titleColor : Theme.grey900
            }
            BrandText {
                width: parent.width
                visible: row.showSubTitle
                text: row.subTitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                font.weight: row.subTitleWeight
                color: row.subTitleColor
            }
            BrandText {
                width: parent.width
                text: row.lastMessage
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                font.pixelSize: 15
                font.weight: row.messageWeight
            }
        }
        BrandText {
            id: date
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: row.trailing
            font.pixelSize: Theme.dateSize
            color: Theme.grey700
        }
    }
}
