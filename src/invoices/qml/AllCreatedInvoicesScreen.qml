pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Invoices

// `AllCreatedInvoicesScreen`: "Create New", then the created invoices one server page at a time. A
// movement that comes to rest at the end of the scrolling area (a short list too: it can always be
// dragged and bounces back) asks for the next page, and so does the keyboard moving on from the last
// card (Down, or Tab), which is how a screen reader's member reaches the end.
BrandPage {
    id: page
    readonly property alias listState: listState
    background: Rectangle { color: Theme.page }
    // The list's header, made from its own file (see CreatedInvoicesHeader).
    readonly property Component listHeader: Qt.createComponent("CreatedInvoicesHeader.qml")
    header: BrandTitleBar {
        title: qsTr("Invoice")
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: true
        onBackClicked: Navigator.showFreshHome()
    }

    AllCreatedInvoicesScreenState { id: listState }
    Component.onCompleted: listState.start()
    Connections {
        target: listState.rows
        // A new page is read from its start.
        function onModelReset() { list.positionViewAtBeginning() }
    }

    // A page asked for from the keyboard: the list holds the focus while it loads (its cards go), then
    // the first card of the new page has it; when no new page came, the last card has it again and the
    // next Tab leaves the list instead of asking once more.
    property bool keyTurn: false
    property int pageBeforeTurn: 0
    property int noPageAfter: 0
    function movedOnFromCard(index, byTab) {
        if (index !== list.count - 1 || (byTab && noPageAfter === listState.page))
            return false
        keyTurn = true
        pageBeforeTurn = listState.page
        listState.reachedEnd()
        return true
    }
    function focusAfterTurn() {
        list.forceLayout()
        const turned = listState.page !== pageBeforeTurn
        if (!turned)
            noPageAfter = listState.page
        const target = turned ? 0 : list.count - 1
        const card = list.itemAtIndex(target)
        if (card) {
            list.currentIndex = target
            card.forceActiveFocus()
        }
    }
    Connections {
        target: listState
        function onChanged() {
            if (page.keyTurn && !listState.loading) {
                page.keyTurn = false
                focusLater.start()
            }
        }
    }

    // Once the list has laid out the new page's cards.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: page.focusAfterTurn()
    }

    ListView {
        id: list
        objectName: "createdInvoices"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: listState.pageState === PageState.Rows ? listState.rows : null
        readonly property real endY: originY + Math.max(0, contentHeight - height)
        onMovementEnded: if (contentY >= endY - 0.5) listState.reachedEnd()
        header: page.listHeader
        onHeaderItemChanged: if (headerItem) (headerItem as CreatedInvoicesHeader).listState = listState
        delegate: CreatedInvoiceCard {
            width: ListView.view.width
            onOpened: (index) => listState.open(index)
            Keys.onDownPressed: (event) => event.accepted = page.movedOnFromCard(index, false)
            Keys.onTabPressed: (event) => event.accepted = page.movedOnFromCard(index, true)
        }
    }
}
