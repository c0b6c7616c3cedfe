pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui
import Market.Orders

// A tab of the seller's order lists: loads once, when it is made.
OrderListBody {
    property alias list: listState.list
    pageState: listState.pageState
    rows: listState.rows
    promptGap: 158
    onOpened: (index) => listState.open(index)

    SellerOrderListState { id: listState }
    Component.onCompleted: listState.start()
}
