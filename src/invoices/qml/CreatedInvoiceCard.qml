pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// One created invoice: the customer's name (two lines at most), the e-mail, and "₱ " with the total.
// A tap opens the invoice.
ListRow {
    id: card
    required property string title  // the customer's name
    required property string date   // the customer's e-mail, "" when absent
    required property string price
    required property bool opens
    required property string accessibleName
    signal opened(int index)

    // Material's delegate sets its own paddings; the card's are 18 on every side, inside the insets.
    leftPadding: 18 + leftInset
    rightPadding: 18 + rightInset
    topPadding: 18 + topInset
    bottomPadding: 18 + bottomInset
    topInset: 4
    bottomInset: 4
    leftInset: 4
    rightInset: 4
    enabled: opens
    readings: [accessibleName]
    onClicked: opened(index)
    background: Rectangle {  // a card with a small shadow
        radius: 4
        color: Theme.card
        border.width: card.visualFocus ? 2 : 0
        border.color: Theme.focusRing
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -2
            radius: parent.radius
            color: Theme.fieldShadow
        }
    }
    contentItem: card.face
    // Made with the card, not deferred as Qt would: its parts are named by id.
    readonly property Item face: Item {
        implicitHeight: Math.max(nameText.implicitHeight, emailText.implicitHeight, priceText.implicitHeight)
        BrandText {
            id: nameText
            x: 8
            width: 100
            anchors.verticalCenter: parent.verticalCenter
            text: card.title
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.rowTitleSize
            font.weight: Font.Medium
        }
        BrandText {
            id: emailText
            x: nameText.x + nameText.width + 18
            width: 90
            anchors.verticalCenter: parent.verticalCenter
            text: card.date
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSize
            font.weight: Font.Medium
        }
        BrandText {
            id: priceText
            anchors.right: parent.right
            anchors.rightMargin: Math.max(0, 28 - 18)
            anchors.verticalCenter: parent.verticalCenter
            text: card.price
            horizontalAlignment: Text.AlignHCenter
            color: Theme.link
            font.pixelSize: Theme.valueSize
            font.bold: true
        }
    }
}
