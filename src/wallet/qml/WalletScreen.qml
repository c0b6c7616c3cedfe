pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Wallet

// The member's account card, balance and the ways to cash in and to the history.
BrandPage {
    id: page
    title: qsTr("My Wallet")
    background: Rectangle { color: Theme.page }

    readonly property WalletScreenState wallet: WalletScreenState {}

    header: BrandTitleBar {
        title: page.title
        showBack: true
        onBackClicked: page.wallet.backToHome()
    }

    ChasingDots {
        anchors.centerIn: parent
        visible: page.wallet.waiting
        size: Theme.spinnerSize
        color: Theme.accentText
    }

    Flickable {
        anchors.fill: parent
        visible: !page.wallet.waiting
        contentHeight: body.height + 24
        clip: true

        Column {
            id: body
            width: parent.width
            spacing: 16

            Item {
                width: parent.width
                height: 250
                Image {
                    anchors.fill: parent
                    source: "qrc:/assets/images/aa.png"
                    fillMode: Image.Stretch
                    Accessible.ignored: true
                }
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.6
                    spacing: 8
                    BrandText {
                        width: parent.width
                        text: page.wallet.accountNumber
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.valueSize
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    BrandText {
                        width: parent.width
                        text: page.wallet.fullName
                        color: Theme.textOnAccent
                        font.pixelSize: Theme.headingSize
                        font.bold: true
                        // The card's picture has a fixed height and a chip above the texts.
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }

            Rectangle {
                id: funds
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 32
                height: 130
                radius: 30
                color: Theme.card
                border.color: Theme.divider
                Rectangle {  // the card is raised: a soft shadow below it
                    z: -1
                    anchors.fill: parent
                    anchors.topMargin: 3
                    anchors.bottomMargin: -3
                    radius: parent.radius
                    color: Theme.fieldShadow
                }
                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    BrandText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Available Funds")
                        color: Theme.textMuted
                        font.pixelSize: Theme.balanceCaptionSize
                    }
                    BrandText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: page.wallet.balance
                        color: Theme.text
                        font.pixelSize: Theme.balanceSize
                        font.bold: true
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                BrandButton {
                    text: qsTr("Cash in")
                    implicitWidth: 100
                    implicitHeight: 45
                    onClicked: page.wallet.cashIn()
                }
                BrandButton {
                    text: qsTr("History")
                    implicitWidth: 100
                    implicitHeight: 45
                    onClicked: page.wallet.openHistory()
                }
            }

            BrandText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Kolvane Currency Exchange Rate")
                color: Theme.textMuted
                font.pixelSize: Theme.quietTextSize
            }
            BrandText {
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Kolvane Credit - K€ 1.00 = ₱ 1.00 - Philippine peso ")
                color: Theme.textMuted
                font.pixelSize: Theme.quietTextSize
            }
        }
    }

    Component.onCompleted: page.wallet.start()
}
