pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Invoices

// An invoice page: its title bar with the standard back arrow and the body order pages share, loaded
// once when it opens. The three invoice pages set `page` and their looks.
BrandPage {
    id: screen
    property string invoiceId
    property alias page: pageState.page
    property alias body: body
    property string heading: qsTr("Order Details")
    Accessible.role: Accessible.Pane
    Accessible.name: heading
    background: Rectangle { color: Theme.pageMuted }

    header: BrandTitleBar {
        title: screen.heading
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: true
        onBackClicked: Navigator.pop()
    }
    InvoiceDetailsState {
        id: pageState
        invoiceId: screen.invoiceId
    }
    OrderPageBody {
        id: body
        anchors.fill: parent
        page: pageState
    }
    Component.onCompleted: pageState.start()
}
