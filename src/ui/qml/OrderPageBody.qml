pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// The body every order and invoice page shares: header, band with the payment badge, the lines and the
// amounts, from any details page's state. The pages differ in a few looks, which the properties below
// switch; the defaults are the provider's invoice page.
Item {
    id: body
    required property DetailsPageState page
    property string countWord: qsTr("Services(s)")
    property string badgeCaption: qsTr("Payment Method")
    property bool badgeCentred: true
    property color statusColor: Theme.sellerStatus
    property string lineLook: "invoice"  // see OrderLine
    property real lineGap: 30
    property int amountsCaptionSize: Theme.subsectionSize
    property color amountsCaptionColor: Theme.textMuted
    property bool boldAmounts: false

    BusyIndicator {
        anchors.centerIn: parent
        visible: body.page.pageState === PageState.Loading
        running: visible
        Accessible.role: Accessible.Animation
        Accessible.name: qsTr("Loading")
    }
    LoadFailed {
        anchors.centerIn: parent
        width: parent.width - 60
        visible: body.page.pageState === PageState.Failed
        message: body.page.reason
        onRetry: body.page.retry()
    }
    Flickable {
        anchors.fill: parent
        visible: body.page.pageState === PageState.Shown
        contentHeight: content.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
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
                        text: body.page.title
                        font.pixelSize: Theme.pageHeadingSize
                        font.weight: Font.DemiBold
                    }
                    BrandText { text: body.page.date; font.pixelSize: Theme.dateSize }
                }
                Column {
                    id: right
                    anchors.right: parent.right
                    BrandText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: body.page.productCount
                        font.pixelSize: Theme.valueSize
                        font.weight: Font.DemiBold
                    }
                    BrandText { text: body.countWord }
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
                        BrandText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Payment") }
                        // A long amount or status is drawn smaller to fit its third of the band.
                        BrandText {
                            width: parent.width - 6
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.fitMinimumSize
                            text: body.page.payment
                            font.pixelSize: Theme.valueSize
                            font.weight: Font.DemiBold
                        }
                    }
                    Column {
                        width: parent.width / 3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        BrandText {
                            x: body.badgeCentred ? (parent.width - width) / 2 : 0
                            text: body.badgeCaption
                        }
                        BrandButton {
                            x: body.badgeCentred ? (parent.width - width) / 2 : 0
                            width: 100
                            height: 30
                            radius: 10
                            fontSize: Theme.badgeTextSize
                            text: body.page.badge
                            onClicked: body.page.badgeTapped()
                        }
                    }
                    Column {
                        width: parent.width / 3
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        BrandText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Order Status") }
                        BrandText {
                            width: parent.width - 6
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.fitMinimumSize
                            text: body.page.statusText
                            color: body.statusColor
                            font.pixelSize: Theme.valueSize
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            BrandText { x: 10; text: qsTr("List of Order(s)"); color: Theme.textMuted; font.pixelSize: Theme.sectionSize }

            Column {
                x: 10
                width: parent.width - 20
                spacing: body.lineGap
                Repeater {
                    model: body.page.lines
                    OrderLine {
                        width: parent.width
                        look: body.lineLook
                    }
                }
            }

            BrandText {
                x: 10
                text: qsTr("Amount(s)")
                color: body.amountsCaptionColor
                font.pixelSize: body.amountsCaptionSize
            }

            Repeater {
                model: [
                    { caption: qsTr("Total Amount"), value: body.page.totalAmount },
                    { caption: qsTr("Discount"), value: body.page.discount },
                    { caption: qsTr("Payable Amount"), value: body.page.payableAmount },
                    { caption: qsTr("Paid Amount"), value: body.page.paidAmount }
                ]
                Item {
                    id: amount
                    required property var modelData
                    x: 10
                    width: content.width - 20
                    height: caption.implicitHeight
                    BrandText { id: caption; text: amount.modelData.caption; font.pixelSize: Theme.amountSize }
                    BrandText {
                        anchors.right: parent.right
                        text: amount.modelData.value
                        font.pixelSize: Theme.amountSize
                        font.weight: body.boldAmounts ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }
}
