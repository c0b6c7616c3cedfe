pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Orders

// An order page: "Order Details" with the standard back arrow, loaded once when it opens.
BrandPage {
    id: screen
    property double orderId: 0
    property bool seller: false
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Order Details")
    background: Rectangle { color: Theme.pageMuted }

    header: BrandTitleBar {
        title: qsTr("Order Details")
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: true
        onBackClicked: Navigator.pop()
    }
    OrderDetailsState {
        id: pageState
        seller: screen.seller
        orderId: screen.orderId
    }
    OrderPageBody {
        anchors.fill: parent
        page: pageState
        countWord: qsTr("Product(s)")
        badgeCaption: screen.seller ? qsTr("Payment") : qsTr("Payment Method")
        badgeCentred: screen.seller
        statusColor: screen.seller ? Theme.sellerStatus : Theme.accentText
        lineLook: screen.seller ? "seller" : "buyer"
        lineGap: 12
        boldAmounts: !screen.seller
    }
    Component.onCompleted: pageState.start()
}
