import QtQuick
import Market.Ui

// One product line of an order page: picture, status, name, price and quantity, line total.
Rectangle {
    id: line
    required property var modelData
    property bool seller: false
    height: 101
    radius: 10
    color: Theme.white
    border.width: seller ? 1 : 0
    border.color: Theme.grey400

    Rectangle {
        id: frame
        x: line.seller ? 0 : 8
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 85
        radius: 10
        color: Theme.grey200
        clip: true
        RoundedPicture {
            id: picture
            anchors.fill: parent
            source: line.modelData.picture
            fillMode: Image.PreserveAspectCrop
            description: line.modelData.name
            visible: status === Image.Ready
        }
        Text {
            anchors.centerIn: parent
            visible: picture.status !== Image.Ready
            text: Icons.image
            font.family: Icons.family
            font.pixelSize: 32
            color: Theme.grey500
            Accessible.ignored: true
        }
    }
    Column {
        id: texts
        anchors { left: frame.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: Window.window ? Window.window.width * 0.35 : 140
        spacing: 2
        BrandText { width: parent.width; text: line.modelData.status; color: Theme.deepOrange; font.pixelSize: 16; elide: Text.ElideRight }
        BrandText { width: parent.width; text: line.modelData.name; font.pixelSize: 16; font.bold: true; elide: Text.ElideRight }
        Row {
            spacing: 4
            BrandText {
                anchors.verticalCenter: parent.verticalCenter
                text: line.modelData.price
                color: Theme.grey600
                font.pixelSize: line.seller ? 16 : 18
                font.bold: !line.seller
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: line.seller
                width: 10; height: 10; radius: 5
                color: Theme.grey500
            }
            BrandText {
                anchors.verticalCenter: parent.verticalCenter
                text: line.modelData.quantity
                color: Theme.grey600
                font.pixelSize: line.seller ? 14 : 12
            }
        }
    }
    BrandText {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        text: line.modelData.total
        color: Theme.indigo
        font.pixelSize: 18
        font.bold: !line.seller
    }
}
