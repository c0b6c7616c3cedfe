pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui
import Market.Orders

// "Order": the orders and invoices the member receives as a seller or provider.
OrderHub {
    heading: qsTr("Order")
    headingSize: Theme.subpageTitleSize
    headingBold: false
    products: Component { SellerProductOrders {} }
    servicesScreen: Routes.MyNewServicesScreen
}
