import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Accounts
import Market.Shell

// Stands in for a page that another part of the app builds: its title bar and, where the real page
// has one, the side menu.
BrandPage {
    id: page
    property string name          // the conversation screen is titled by the other member's name
    property string conversationId
    property string paymentId     // the payment page is opened with what it will pay for
    property string paymentType
    property bool hasMenu: false
    property bool backToHome: false
    property alias menu: drawer
    readonly property string shownTitle: title.length > 0 ? title : name
    background: Rectangle { color: Theme.grey100 }
    Accessible.role: Accessible.Pane
    Accessible.name: shownTitle

    header: BrandTitleBar {
        title: page.shownTitle
        showMenu: page.hasMenu
        showBack: !page.hasMenu && (page.backToHome || page.StackView.index > 0)
        onMenuClicked: drawer.open()
        onBackClicked: page.backToHome ? Navigator.pushHome() : Navigator.pop()
    }
    CustomDrawer {
        id: drawer
        enabled: page.hasMenu
    }
}
