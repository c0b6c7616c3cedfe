pragma ComponentBehavior: Bound
import QtQuick
import Market.Wallet

// The web cash-in page for the member's own wallet.
PaymentFrame {
    property string memberId
    title: qsTr("Cash Payment")
    Component.onCompleted: {
        payment.openCashIn(memberId)
        open()
    }
}
