pragma ComponentBehavior: Bound
import QtQuick
import Market.Wallet

// The web payment page of an order or an invoice.
PaymentFrame {
    property string paymentId
    property string paymentType
    title: qsTr("Payment Screen")
    Component.onCompleted: {
        payment.openPayment(paymentId, paymentType)
        open()
    }
}
