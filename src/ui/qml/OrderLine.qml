pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// One line of an order or invoice page: picture, three lines of text, the line total at the right.
// `look` is the page's: "buyer" and "seller" (the order pages), "invoice" (the provider's invoice),
// "customerInvoice" (the customer's invoice), "createdInvoice" (an invoice opened from chat or the
// created invoices, whose price stands over the name).
Rectangle {
    id: line
    required property string picture
    required property string above
    required property string name
    required property string under
    required property string quantity
    required property string total
    property string look: "seller"
    readonly property bool buyer: look === "buyer"
    readonly property bool created: look === "createdInvoice"
    readonly property bool inset: look === "buyer" || look === "customerInvoice"
    readonly property bool stretched: look === "invoice" || look === "customerInvoice"
    implicitHeight: frame.height + 16 + (look === "customerInvoice" ? 4 : 0)
    radius: 10
    color: Theme.card
    border.width: inset ? 0 : 1
    border.color: Theme.outline

    Rectangle {
        id: frame
        x: line.inset ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: line.created ? 105 : 85
        radius: 10
        color: Theme.fill
        clip: true
        RemotePicture {
            id: picture
            anchors.fill: parent
            address: line.picture
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            fillMode: line.stretched ? Image.Stretch : Image.PreserveAspectCrop
            visible: status === Image.Ready
            Accessible.role: Accessible.Graphic
            Accessible.name: line.name
        }
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: picture.status !== Image.Ready
            text: Icons.image
            font.family: Icons.family
            font.pixelSize: Theme.pictureGlyphSize
            color: Theme.hint
            Accessible.ignored: true
        }
    }
    Column {
        id: texts
        anchors { left: frame.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
        // Never under the line total: a long total takes from the texts, which end in an ellipsis.
        width: Math.min(Window.window ? Window.window.width * 0.35 : 140, lineTotal.x - x - 8)
        spacing: 2
        topPadding: line.created ? 5 : 0
        bottomPadding: line.look === "customerInvoice" ? 4 : 0
        BrandText {
            width: parent.width
            text: line.above
            color: line.created ? Theme.text : Theme.notCreated
            font.pixelSize: Theme.rowTextSize
            font.weight: line.created ? Font.Medium : Font.Normal
            elide: Text.ElideRight
        }
        BrandText {
            width: parent.width
            bottomPadding: line.created ? 5 : 0
            text: line.name
            font.pixelSize: line.created ? Theme.denseRowTitleSize : Theme.rowTitleSize
            font.bold: true
            elide: Text.ElideRight
        }
        Row {
            spacing: 4
            BrandText {
                anchors.verticalCenter: parent.verticalCenter
                text: line.under
                color: Theme.textMuted
                font.pixelSize: line.buyer ? Theme.valueSize : line.created ? Theme.textSize : Theme.rowTextSize
                font.bold: line.buyer
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: !line.buyer
                width: 10; height: 10; radius: 5
                color: Theme.hint
            }
            BrandText {
                anchors.verticalCenter: parent.verticalCenter
                text: line.quantity
                color: Theme.textMuted
                font.pixelSize: line.buyer ? Theme.smallTextSize : Theme.textSize
            }
        }
    }
    BrandText {
        id: lineTotal
        anchors { right: parent.right; rightMargin: line.buyer || line.look === "seller" ? 10 : 20; verticalCenter: parent.verticalCenter }
        text: line.total
        color: Theme.accentText
        font.pixelSize: Theme.valueSize
        font.bold: line.buyer
    }
}
