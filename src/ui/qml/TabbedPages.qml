pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// Pill tabs above pages side by side, switched by a tap or a swipe; the first tab is chosen at the
// start. A page is made when its tab is first shown and stays made; `pages` holds one Component each.
// Shared by the order and invoice hubs and their status lists.
Item {
    id: tabbed
    property alias labels: tabs.labels
    property list<Component> pages
    readonly property alias currentIndex: swipe.currentIndex  // the page in view
    property real padding: 0

    // The tab the member chose, by a tap or a swipe.
    property int chosen: 0

    PillTabBar {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: tabbed.padding }
        currentIndex: tabbed.chosen
        onTapped: (index) => {
            tabbed.chosen = index
            swipe.setCurrentIndex(index)
        }
    }
    SwipeView {
        id: swipe
        // Pages arriving while an asynchronously built page is still being laid out can move the view
        // by themselves; only the member's swipe changes the choice, anything else is undone.
        onCurrentIndexChanged: {
            const strip = swipe.contentItem as ListView
            if (strip.moving || strip.dragging)
                tabbed.chosen = currentIndex
            else if (currentIndex !== tabbed.chosen)
                Qt.callLater(() => swipe.setCurrentIndex(tabbed.chosen))
        }
        anchors {
            left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom
            leftMargin: tabbed.padding; rightMargin: tabbed.padding; bottomMargin: tabbed.padding; topMargin: 10
        }
        clip: true
        Repeater {
            model: tabbed.pages.length
            Item {
                id: holder
                required property int index
                readonly property bool isCurrent: SwipeView.isCurrentItem
                property bool shown: false
                property Item item: null
                // The page, made by a Repeater of one over the holder: the pages' components are bound,
                // which Qt 6.4's Loader refuses to make.
                Repeater {
                    model: holder.shown ? 1 : 0
                    delegate: tabbed.pages[holder.index]
                    onItemAdded: (index, page) => {
                        page.anchors.fill = holder
                        holder.item = page
                    }
                }
                // An order list hears of each later return to its tab.
                onIsCurrentChanged: {
                    if (!isCurrent)
                        return
                    const list = holder.item as OrderListBody
                    if (shown && list)
                        list.tabShownAgain()
                    shown = true
                }
                Component.onCompleted: if (isCurrent) shown = true
            }
        }
    }
}
