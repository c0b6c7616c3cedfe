pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// One transaction: the method's picture, the method and date, the credit and the peso amounts.
Rectangle {
    id: row
    required property string picture
    required property string method
    required property string date
    required property string credit
    required property string peso
    // The amounts stand beside the method while that leaves it 80; longer ones go under it, the row
    // growing to hold them.
    readonly property bool amountsBeside: amounts.implicitWidth + 20 <= width - 60 - 30 - 80
    implicitHeight: amountsBeside ? 74 : leading.implicitHeight + amounts.implicitHeight + 30
    radius: 10
    color: Theme.cardMuted
    Accessible.role: Accessible.ListItem
    Accessible.name: method + ", " + date + ", " + credit + ", " + peso

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: 10
        y: row.amountsBeside ? (row.height - height) / 2 : 10
        spacing: 10
        RemotePicture {
            width: 60
            height: 50
            address: row.picture
            sourceSize.width: 120
            sourceSize.height: 100
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            // What the amounts leave; long amounts go to a second line below instead (see amounts).
            width: row.width - 60 - 10 - 10 - (row.amountsBeside ? amounts.width + 20 : 10)
            BrandText {
                width: parent.width
                text: row.method
                color: Theme.text
                font.pixelSize: Theme.rowTitleSize
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            BrandText {
                width: parent.width
                text: row.date
                color: Theme.text
                font.pixelSize: Theme.textSize
                elide: Text.ElideRight
            }
        }
    }
    Row {
        id: amounts
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: row.amountsBeside ? (row.height - height) / 2 : row.height - height - 10
        spacing: 16
        Column {
            BrandText { text: qsTr("K. Amount"); font.pixelSize: Theme.captionSize }
            BrandText { text: row.credit; font.pixelSize: Theme.textSize; font.bold: true }
        }
        Column {
            BrandText { text: qsTr("P. Amount"); font.pixelSize: Theme.captionSize }
            BrandText { text: row.peso; font.pixelSize: Theme.textSize; font.bold: true; maximumLineCount: 1 }
        }
    }
}
