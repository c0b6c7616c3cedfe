import QtQuick
import QtTest
import Market.Ui

// The pill tabs over side-by-side pages that the order and invoice hubs share.
TestCase {
    id: test
    name: "TabbedPages"
    when: windowShown
    visible: true
    width: 400
    height: 800

    Component {
        id: tabbedComponent
        TabbedPages {
            width: 400
            height: 700
            labels: ["         Products           ", "          Services            ", "  Third  "]
            pages: [
                Component { OrderListBody { objectName: "first"; property int returns: 0; onTabShownAgain: returns++ } },
                Component { Rectangle { objectName: "second" } },
                Component { Rectangle { objectName: "third" } }
            ]
        }
    }

    // As in a page, whose size comes after it is made.
    Component {
        id: growingComponent
        Item {
            property alias tabbed: inner
            width: 0
            height: 0
            TabbedPages {
                id: inner
                anchors.fill: parent
                labels: ["  A  ", "  B  "]
                pages: [Component { Rectangle { objectName: "a" } }, Component { Rectangle { objectName: "b" } }]
            }
        }
    }

    function test_firstTabStaysChosenWhenTheSizeComesLater() {
        const host = createTemporaryObject(growingComponent, test)
        waitForRendering(host)
        host.width = 400
        host.height = 700
        waitForRendering(host)  // laid out at the new size
        compare(host.tabbed.currentIndex, 0)
        verify(pageNamed(host.tabbed, "a"))
    }

    function tabsOf(tabbed) {
        const found = []
        const walk = (item) => {
            if (item.Accessible && item.Accessible.role === Accessible.PageTab)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(tabbed)
        return found
    }
    function pageNamed(tabbed, name) {
        let found = null
        const walk = (item) => {
            if (item.objectName === name)
                found = item
            for (let i = 0; i < item.children.length && !found; ++i)
                walk(item.children[i])
        }
        walk(tabbed)
        return found
    }

    function test_firstTabChosenAndOnlyItsPageMade() {
        const tabbed = createTemporaryObject(tabbedComponent, test)
        tryVerify(() => pageNamed(tabbed, "first") !== null)
        compare(tabbed.currentIndex, 0)
        const tabs = tabsOf(tabbed)
        compare(tabs.length, 3)
        compare(tabs[0].Accessible.name, "Products")
        compare(tabs[1].Accessible.name, "Services")
        verify(tabs[0].Accessible.checked)
        verify(!tabs[1].Accessible.checked)
        verify(pageNamed(tabbed, "first"))
        verify(!pageNamed(tabbed, "second"), "a page is made when its tab is first shown")
    }

    function test_tapSwitchesAndAReturnIsAnnounced() {
        const tabbed = createTemporaryObject(tabbedComponent, test)
        tryVerify(() => pageNamed(tabbed, "first") !== null)
        const tabs = tabsOf(tabbed)
        mouseClick(tabs[1])
        tryCompare(tabbed, "currentIndex", 1)
        verify(tabs[1].Accessible.checked)
        tryVerify(() => pageNamed(tabbed, "second") !== null)
        const first = pageNamed(tabbed, "first")
        compare(first.returns, 0)
        mouseClick(tabs[0])
        tryCompare(tabbed, "currentIndex", 0)
        compare(first.returns, 1)
        verify(pageNamed(tabbed, "second"), "a shown page stays made")
    }
}
