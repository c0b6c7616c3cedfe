pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui
import Market.Invoices

// A tab of the invoice lists: loads once, when it is made. An invoice row reads as an order row.
OrderListBody {
    property alias provider: listState.provider
    property alias list: listState.list
    pageState: listState.pageState
    rows: listState.rows
    onOpened: (index) => listState.open(index)

    InvoiceListState { id: listState }
    Component.onCompleted: listState.start()
}
