pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui
import Market.Orders

// "My Order": the member's orders and invoices as the buyer, with the side menu.
OrderHub {
    heading: qsTr("My Order")
    headingSize: Theme.titleSize
    headingBold: true
    sideMenu: true
    products: Component { MyOrderProduct {} }
    servicesScreen: Routes.MyServicesScreen
}
