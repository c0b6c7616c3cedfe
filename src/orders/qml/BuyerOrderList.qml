pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui
import Market.Orders

// A tab of the buyer's order lists. The tab loads at each build (its making, and each return to the
// tab), and the status tabs once more after their first frame.
OrderListBody {
    id: screen
    property alias list: listState.list
    pageState: listState.pageState
    rows: listState.rows
    onOpened: (index) => listState.open(index)
    onTabShownAgain: listState.build()

    BuyerOrderListState { id: listState }
    Component.onCompleted: listState.build()
    Connections {
        id: firstFrame
        target: screen.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            listState.afterFirstFrame()
        }
    }
}
