import QtQuick
import QtTest
import Market.Ui
import Market.Shell
import ViewTests
import "Finder.js" as Find

TestCase {
    id: test
    name: "HomeAndMenu"
    when: windowShown
    visible: true
    width: 400
    height: 800

    // The shell's side menu beside a page that has it attached, as the root holds them.
    Component {
        id: menuPage
        Item {
            property alias menu: drawer
            property alias page: page
            property string title
            BrandPage {
                id: page
                anchors.fill: parent
                sideMenu: true
                header: BrandTitleBar { showMenu: true }
            }
            CustomDrawer { id: drawer }
        }
    }
    function makeMenuPage() {
        const page = createTemporaryObject(menuPage, test, { width: 400, height: 800 })
        verify(page)
        return page
    }

    function makePage(url) {
        const component = Qt.createComponent(url)
        verify(component.status === Component.Ready, component.errorString())
        const page = createTemporaryObject(component, test, { width: 400, height: 800 })
        verify(page)
        return page
    }

    // The rules' own tables are in the shell's tests; these check that the views show what they say.
    function test_tabs_data() {
        return ["Buyer", "Agent", "Services Provider", "Admin", ""].map(
            type => ({ tag: type || "empty", type: type, labels: Views.homeTabLabels(type) }))
    }
    function test_tabs(data) {
        Views.seed("", data.type, "Test Member", "")
        const home = makePage(Navigator.urlFor("BottomNavBar"))
        verify(data.labels.length >= 3, data.labels)
        compare(Find.labels(home.footer, "homeTab"), data.labels)
        const loader = Find.byObjectName(home, "pageLoader")
        if (data.labels.length === 5) {  // the wallet tab opens the wallet page with its title bar
            const walletTab = Find.byText(home.footer, "Wallet")
            tryVerify(() => walletTab.x > 0)   // the bar has been laid out
            mouseClick(walletTab)
            tryVerify(() => loader.item && loader.item.title === "My Wallet", 5000, "wallet page: " + loader.status + " " + loader.source)
            verify(Find.byText(loader.item, "My Wallet"))
        }
        // The last tab opens the profile page.
        const profileTab = Find.byText(home.footer, "Profile")
        tryVerify(() => profileTab.x > 0)
        mouseClick(profileTab)
        tryVerify(() => Find.byText(home, "My Profile") !== null)
    }

    // The selected tab is indigo and the others grey, Property's a darker grey; three pictures are
    // smaller than the rest.
    function test_tab_looks_data() {
        const large = { width: 30, height: 30 }, small = { width: 20, height: 33 }
        return [
            { tag: "Agent", type: "Agent", looks: [
                { label: "Chat", box: large, tint: Theme.accentText },
                { label: "Property", box: large, tint: Theme.textMuted },
                { label: "My Order", box: large, tint: Theme.hint },
                { label: "Wallet", box: small, tint: Theme.hint },
                { label: "Profile", box: small, tint: Theme.hint }] },
            { tag: "Buyer", type: "Buyer", looks: [
                { label: "Chat", box: large, tint: Theme.accentText },
                { label: "My Order", box: small, tint: Theme.hint },
                { label: "Profile", box: small, tint: Theme.hint }] },
        ]
    }
    function test_tab_looks(data) {
        Views.seed("", data.type, "Test Member", "")
        const home = makePage(Navigator.urlFor("BottomNavBar"))
        const tabs = Find.all(home.footer, "homeTab")
        compare(tabs.length, data.looks.length)
        for (let i = 0; i < tabs.length; ++i) {
            const look = data.looks[i]
            const picture = Find.where(tabs[i].contentItem, (item) => item.resource !== undefined)
            compare(tabs[i].text, look.label)
            compare(picture.width, look.box.width, look.label)
            compare(picture.height, look.box.height, look.label)
            verify(Qt.colorEqual(picture.tint, look.tint), look.label + " tinted " + picture.tint)
        }
    }

    // Chat and Booked Schedules are grey, Property's label is larger, the icons are named ones.
    function test_menu_looks() {
        Views.seed("", "Agent", "null", "")
        const page = makeMenuPage()
        page.menu.open()
        tryCompare(page.menu, "opened", true)
        const looks = {
            "Chat": { grey: true, icon: "", size: 16 },
            "Property": { grey: false, icon: "", size: 18 },
            "My Order": { grey: false, icon: "", size: 16 },
            "Booked Schedules": { grey: true, icon: Icons.bookmarkAdd, size: 16 },
            "Profile": { grey: false, icon: "", size: 16 },
            "Logout": { grey: false, icon: Icons.logout, size: 16 },
        }
        const entries = Find.all(page.menu.contentItem, "menuEntry")
        compare(entries.length, 6)
        for (const entry of entries) {
            const look = looks[entry.text]
            verify(look, entry.text)
            const picture = Find.where(entry.contentItem, (item) => item.resource !== undefined)
            const icon = Find.where(entry.contentItem, (item) => item.font !== undefined && item.font.family === Icons.family)
            const label = Find.where(entry.contentItem, (item) => item.text === entry.text)
            compare(icon.visible, look.icon.length > 0, entry.text)
            compare(picture.visible, look.icon.length === 0, entry.text)
            if (look.icon.length > 0) {
                compare(icon.text, look.icon, entry.text)
                verify(Qt.colorEqual(icon.color, look.grey ? Theme.hint : Theme.text), entry.text + " in " + icon.color)
            } else {
                verify(Qt.colorEqual(picture.tint, look.grey ? Theme.hint : "transparent"), entry.text + " tinted " + picture.tint)
            }
            compare(label.font.pixelSize, look.size, entry.text)
        }
    }

    // The page asks, the shell's menu answers: the page's menu button opens it and its edge slides it in
    // while the page is shown; once the page is hidden or the pages change, the menu goes and stays shut.
    function test_menu_follows_the_page_that_has_it() {
        Views.seed("", "Agent", "Test Member", "")
        const holder = makeMenuPage()
        const menu = holder.menu
        verify(SideMenu.offered)
        verify(menu.interactive)
        slideInFromTheEdge()
        tryCompare(menu, "opened", true)
        menu.close()
        tryCompare(menu, "visible", false)
        const button = Find.byText(holder.page.header, "Menu")
        verify(button)
        mouseClick(button)
        tryCompare(menu, "opened", true)

        Navigator.replaceAll(Routes.BottomNavBar)   // a notification's fresh home, say
        tryCompare(menu, "visible", false)

        mouseClick(button)
        tryCompare(menu, "opened", true)
        holder.page.visible = false                 // a page pushed over it
        verify(!SideMenu.offered)
        verify(!menu.interactive)
        tryCompare(menu, "visible", false)
        SideMenu.open()
        slideInFromTheEdge()
        wait(50)
        verify(!menu.visible, "opened over a page without the menu")

        holder.page.visible = true
        verify(SideMenu.offered)
        holder.page.destroy()
        tryVerify(() => !SideMenu.offered, 1000, "a page that went still offers the menu")
    }

    // Over a page without the menu attached, the shell's menu neither opens on a request nor slides in.
    function test_pages_without_the_menu() {
        const plain = createTemporaryObject(menuPage, test, { width: 400, height: 800 })
        plain.page.sideMenu = false
        verify(!SideMenu.offered)
        verify(!plain.menu.interactive)
        SideMenu.open()
        slideInFromTheEdge()
        wait(50)
        verify(!plain.menu.visible)
    }

    // The member's finger from the window's left edge towards its middle.
    function slideInFromTheEdge() {
        mousePress(test, 1, 400)
        for (let x = 20; x <= 300; x += 40)
            mouseMove(test, x, 400)
        mouseRelease(test, 300, 400)
    }

    function test_menu_data() {
        return ["Buyer", "Agent", "Services Provider", "Admin"].map(
            type => ({ tag: type, type: type, labels: Views.menuLabels(type) }))
    }
    function test_menu(data) {
        Views.seed("", data.type, "null", "")
        const page = makeMenuPage()
        page.title = "Chat"
        const menu = page.menu
        menu.open()
        tryCompare(menu, "opened", true)
        verify(data.labels.length >= 2, data.labels)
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
