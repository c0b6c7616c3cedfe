import QtQuick
import QtTest
import Market.Ui
import Market.Orders
import ViewTests

// The order lists as views: the spinner first, then the rows of the answer, for both families.
TestCase {
    id: test
    name: "OrderLists"
    when: windowShown
    visible: true
    width: 400
    height: 800

    Component { id: sellerAll; NewProductAllScreen { width: 400; height: 700 } }
    Component { id: buyerPending; PendiingOrderScreen { width: 400; height: 700 } }

    function test_listsShowTheSpinnerThenTheirRows_data() {
        return [
            { tag: "seller All", member: "provider@demo.ph", component: sellerAll, first: "Order#ORD-2024-0005" },
            { tag: "buyer Pending", member: "buyer@demo.ph", component: buyerPending, first: "Order#ORD-2024-0001" }
        ]
    }
    function test_listsShowTheSpinnerThenTheirRows(data) {
        Views.seed(data.member, "", "", "")
        const list = createTemporaryObject(data.component, test)
        compare(list.pageState, PageState.Loading)
        tryCompare(list, "pageState", PageState.Rows, 5000)
        compare(list.rows.count > 0, true)
        const first = list.rows.data(list.rows.index(0, 0), Qt.UserRole + 1)
        compare(first, data.first)
    }
}
