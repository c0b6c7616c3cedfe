import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Orders

// The body both order pages share: header, band with the payment badge, the product lines and the
// amounts. The seller's page differs in a few looks, which `seller` switches.
Item {
    id: body
    required property OrderDetailsState order
    readonly property bool seller: order.seller

    BusyIndicator {
        anchors.centerIn: parent
        visible: body.order.view === "loading"
        running: visible
        Accessible.role: Accessible.Animation
        Accessible.name: "Loading"
    }
    BrandText {
        anchors.centerIn: parent
        width: parent.width - 40
        visible: body.order.view === "failed"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: body.order.reason
        color: Theme.grey700
        font.pixelSize: 15
    }
    Flickable {
        anchors.fill: parent
        visible: body.order.view === "order"
        contentHeight: page.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            width: parent.width
            spacing: 12
            topPadding: 12

            Item {
                x: 10
                width: parent.width - 20
                height: Math.max(left.height, right.height)
                Column {
                    id: left
                    BrandText {
                        text: body.order.title
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                    BrandText { text: body.order.date; font.pixelSize: 12 }
                }
                Column {
                    id: right
                    anchors.right: parent.right
                    BrandText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: body.order.productCount
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                    BrandText { text: "Product(s)" }
                }
            }

            Rectangle {
                width: parent.width
                height: 70
                color: Theme.band
                Row {
                    anchors.fill: parent
                    Column {
                        width: parent.width / 3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        BrandText { anchors.horizontalCenter: parent.horizontalCenter; text: "Payment" }
                        BrandText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: body.order.payment
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                        }
                    }
                    Column {
                        width: parent.width / 3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        BrandText {
                            x: body.seller ? (parent.width - width) / 2 : 0
                            text: body.seller ? "Payment" : "Payment Method"
                        }
                        BrandButton {
                            x: body.seller ? (parent.width - width) / 2 : 0
                            width: 100
                            height: 30
                            radius: 10
                            fontSize: 16
                            text: body.order.badge
                            onClicked: body.order.badgeTapped()
                        }
                    }
                    Column {
                        width: parent.width / 3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        BrandText { anchors.horizontalCenter: parent.horizontalCenter; text: "Order Status" }
                        BrandText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: body.order.statusText
                            color: body.seller ? Theme.darkRed : Theme.indigo
                            font.pixelSize: 18
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            BrandText { x: 10; text: "List of Order(s)"; color: Theme.grey600; font.pixelSize: 17 }

            Repeater {
                model: body.order.lines
                OrderLine {
                    x: 10
                    width: page.width - 20
                    seller: body.seller
                }
            }

            BrandText { x: 10; text: "Amount(s)"; color: Theme.grey600; font.pixelSize: 15 }

            Repeater {
                model: [
                    { caption: "Total Amount", value: body.order.totalAmount },
                    { caption: "Discount", value: body.order.discount },
                    { caption: "Payable Amount", value: body.order.payableAmount },
                    { caption: "Paid Amount", value: body.order.paidAmount }
                ]
                Item {
                    required property var modelData
                    x: 10
                    width: page.width - 20
                    height: caption.implicitHeight
                    BrandText { id: caption; text: parent.modelData.caption; font.pixelSize: 20 }
                    BrandText {
                        anchors.right: parent.right
                        text: parent.modelData.value
                        font.pixelSize: 20
                        font.weight: body.seller ? Font.Normal : Font.DemiBold
                    }
                }
            }
        }
    }
}
