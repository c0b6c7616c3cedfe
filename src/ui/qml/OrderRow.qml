pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// One order in a list: the cart tile, "Order#…", the date and the total, the status. The texts come
// display-ready from the list model; a tap opens the order.
ListRow {
    id: row
    required property string title
    required property string date
    required property string price
    required property string status
    required property bool opens
    required property string accessibleName
    signal opened(int index)

    padding: 0
    topInset: 10
    topPadding: topInset + 6
    bottomPadding: 6
    enabled: opens
    readings: [accessibleName]
    onClicked: opened(index)
    background: Rectangle {
        radius: 10
        color: Theme.card
        border.color: row.visualFocus ? Theme.focusRing : Theme.outline
        border.width: row.visualFocus ? 2 : 1
    }
    contentItem: OrderCard {
        title: row.title
        date: row.date
        price: row.price
        status: row.status
    }

    // The row's face: the cart tile, then its texts.
    component OrderCard: Item {
        id: card
        required property string title
        required property string date
        required property string price
        required property string status
        implicitHeight: 84
        BrandGradient {
            id: tile
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            radius: 30
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: Icons.shoppingCart
                font.family: Icons.family
                font.pixelSize: Theme.largeIconSize
                color: Theme.textOnAccent
                Accessible.ignored: true
            }
        }
        Column {
            anchors { left: tile.right; leftMargin: 12; right: parent.right; rightMargin: 12 }
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            BrandText {
                width: parent.width
                text: card.title
                elide: Text.ElideRight
                font.pixelSize: Theme.rowTitleSize
                font.weight: Font.DemiBold
            }
            Item {
                width: parent.width
                height: Math.max(dateText.implicitHeight, priceText.implicitHeight)
                BrandText {
                    id: dateText
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.date
                    color: Theme.textMuted
                }
                BrandText {
                    id: priceText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.price
                    color: Theme.accentText
                    font.pixelSize: Theme.rowAmountSize
                }
            }
            BrandText {
                width: parent.width
                text: card.status
                elide: Text.ElideRight
                color: Theme.pendingStatus
                font.pixelSize: Theme.rowTextSize
            }
        }
    }
}
