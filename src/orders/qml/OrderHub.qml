pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// The layout both order hubs share: the title bar whose back arrow opens a fresh home in place of every
// page, and the "Products" / "Services" tabs. The side menu is attached only where the hub says (sideMenu).
BrandPage {
    id: hub
    property string heading
    property int headingSize: Theme.subpageTitleSize
    property bool headingBold: false
    property Component products
    property string servicesScreen  // the invoice lists, by their name in Routes
    Accessible.role: Accessible.Pane
    Accessible.name: heading
    background: Rectangle { color: Theme.pageMuted }

    header: BrandTitleBar {
        title: hub.heading
        titleSize: hub.headingSize
        titleBold: hub.headingBold
        showBack: true
        onBackClicked: Navigator.showFreshHome()
    }

    TabbedPages {
        id: tabs
        anchors.fill: parent
        padding: 13
        labels: [qsTr("         Products           "), qsTr("          Services            ")]
        pages: [hub.products, servicesPage]
    }
    Component {
        id: servicesPage
        Loader {
            Component.onCompleted: setSource(Navigator.urlFor(hub.servicesScreen))
        }
    }
}
