pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A raised card with the placeholder picture in a white ring beside a few lines of text, and, for a
// review, five filled stars.
Rectangle {
    id: card
    property var lines: []
    property bool stars: false
    implicitHeight: Math.max(86, column.implicitHeight + 20)
    radius: 6
    color: Theme.card
    border.color: Theme.divider

    Rectangle {
        id: ring
        x: 10
        y: 10
        width: 70
        height: 70
        radius: 35
        color: Theme.card
        border.color: Theme.divider
        MemberPicture {
            anchors.centerIn: parent
            width: 64
            height: 64
            address: "qrc:/assets/images/fd.gif"
            Accessible.ignored: true
        }
    }
    Column {
        id: column
        anchors.left: ring.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 10
        spacing: 4
        Repeater {
            model: card.lines
            BrandText {
                id: line
                required property string modelData
                width: column.width
                text: line.modelData
                font.pixelSize: Theme.cardLineSize
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
        }
        Row {
            visible: card.stars
            spacing: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Five stars")
            Repeater {
                model: 5
                Text {
                    textFormat: Text.PlainText
                    text: Icons.star
                    font.family: Icons.family
                    font.pixelSize: Theme.starSize
                    color: Theme.star
                    style: Text.Outline
                    styleColor: Theme.accentText
                    Accessible.ignored: true
                }
            }
        }
    }
}
