import QtQuick
import QtTest
import Market.Ui
import ViewTests
import "Finder.js" as Find

TestCase {
    id: test
    name: "HomeAndMenu"
    when: windowShown
    visible: true
    width: 400
    height: 800

    function makePage(url) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const page = createTemporaryObject(component, test, { width: 400, height: 800 })
        verify(page)
        return page
    }

    function test_tabs_data() {
        return [
            { tag: "Buyer", type: "Buyer", labels: ["Chat", "My Order", "Profile"] },
            { tag: "Agent", type: "Agent", labels: ["Chat", "Property", "My Order", "Wallet", "Profile"] },
            { tag: "Services Provider", type: "Services Provider",
              labels: ["Chat", "My Services", "My Order", "Wallet", "Profile"] },
            { tag: "Admin", type: "Admin", labels: ["Chat", "Property", "My Order", "Wallet", "Profile"] },
            { tag: "empty", type: "", labels: ["Chat", "Property", "My Order", "Wallet", "Profile"] },
        ]
    }
    function test_tabs(data) {
        Views.seed("", data.type, "Test Member", "")
        const home = makePage(Navigator.urlFor("BottomNavBar"))
        compare(Find.labels(home.footer, "homeTab"), data.labels)
        const loader = Find.byObjectName(home, "pageLoader")
        if (data.labels.length === 5) {  // a page of a later part: its placeholder with its title bar
            const walletTab = Find.byText(home.footer, "Wallet")
            tryVerify(() => walletTab.x > 0)   // the bar has been laid out
            mouseClick(walletTab)
            tryVerify(() => loader.item && loader.item.title === "Wallet", 5000, "wallet page: " + loader.status + " " + loader.source)
            verify(Find.byText(loader.item, "Wallet"))
        }
        // The last tab opens the profile page.
        const profileTab = Find.byText(home.footer, "Profile")
        tryVerify(() => profileTab.x > 0)
        mouseClick(profileTab)
        tryVerify(() => Find.byText(home, "My Profile") !== null)
    }

    function test_menu_data() {
        return [
            { tag: "Buyer", type: "Buyer", labels: ["Chat", "Logout"] },
            { tag: "Agent", type: "Agent",
              labels: ["Chat", "Property", "My Order", "Booked Schedules", "Profile", "Logout"] },
            { tag: "Services Provider", type: "Services Provider",
              labels: ["Chat", "My Product", "My Order", "My Services", "Wallet", "Profile", "Order", "Invoices", "Logout"] },
            { tag: "Admin", type: "Admin",
              labels: ["Chat", "My Order", "My Services", "Wallet", "Booked Schedules", "Profile", "Order", "Invoices", "Logout"] },
        ]
    }
    function test_menu(data) {
        Views.seed("", data.type, "null", "")
        const page = makePage("qrc:/qt-project.org/imports/Market/Shell/PlaceholderPage.qml")
        page.hasMenu = true
        page.title = "Chat"
        const menu = page.menu
        menu.open()
        tryCompare(menu, "opened", true)
        compare(Find.labels(menu.contentItem, "menuEntry"), data.labels)
        verify(Find.byText(menu.contentItem, "App Version 1.0.5"))
        verify(Find.byText(menu.contentItem, "null"))       // the stored name, as stored
        verify(Find.byText(menu.contentItem, data.type))
        // "Logout" asks first; Escape closes the dialog, then the menu.
        mouseClick(Find.byText(menu.contentItem, "Logout"))
        tryVerify(() => test.Window.activeFocusItem !== null && !menu.activeFocus)  // the dialog took the keys
        keyClick(Qt.Key_Escape)
        tryVerify(() => menu.activeFocus)   // the dialog has gone, the menu has the keys again
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "opened", false)
    }
}
