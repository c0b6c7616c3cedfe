pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Market.Ui

// A screen of the app. Qt 6.4 reports every Page to assistive technology as a "page tab", whatever role
// it declares, so a screen reader would read each screen as one more tab beside the home tabs and under
// the same names ("Chat", "My Order"). The page itself stays out of the accessibility tree; its title
// bar names the screen and its content reads as before.
//
// The unstyled page with Material's size rules and background, so that the first frame (home) needs no
// Qt Quick Controls style.
T.Page {
    id: brandPage
    Accessible.ignored: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    background: Rectangle { color: Theme.page }

    // The side menu is attached to the page: while the page is shown, the shell's menu slides in from its
    // edge, and the title bar's menu button (where it shows one) opens it.
    property bool sideMenu: false
    readonly property bool offersSideMenu: sideMenu && visible
    onOffersSideMenuChanged: SideMenu.offer(brandPage, offersSideMenu)
    Component.onCompleted: SideMenu.offer(brandPage, offersSideMenu)

    // Escape (and the platform's back key) is the platform's back: the stack closes the page on top when a
    // page lies below it. A page alone on the stack (a home tab's) leaves by its back arrow, where it has one.
    function goBackByKey(event) {
        const bar = header as BrandTitleBar
        event.accepted = Navigator.depth <= 1 && bar !== null && bar.showBack
        if (event.accepted)
            bar.backClicked()
    }
    // Tab on the page itself (nothing in it has the focus yet) starts at its first control in reading
    // order, the title bar's; Qt would go on past everything the page holds.
    function focusFirstControl(event) {
        event.accepted = Window.activeFocusItem === brandPage
        if (!event.accepted)
            return
        const start = header ? header : contentItem
        const first = start.nextItemInFocusChain(true)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onTabPressed: (event) => focusFirstControl(event)
    Keys.onEscapePressed: (event) => goBackByKey(event)
    Keys.onBackPressed: (event) => goBackByKey(event)
}
