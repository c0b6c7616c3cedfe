pragma ComponentBehavior: Bound
import QtQuick
import Market.Orders

// The buyer's product orders, one tab per status.
OrderStatusTabs {
    pages: [
        Component { AllScreen {} },
        Component { PendiingOrderScreen {} },
        Component { ProcessOrderScreen {} },
        Component { CompleteScreen {} },
        Component { RejectScreen {} }
    ]
}
