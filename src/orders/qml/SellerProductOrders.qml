pragma ComponentBehavior: Bound
import QtQuick
import Market.Orders

// The orders other members placed with this seller, one tab per status.
OrderStatusTabs {
    pages: [
        Component { NewProductAllScreen {} },
        Component { NewProductAllPendingScreen {} },
        Component { NewProductAllProcessingScreen {} },
        Component { NewProductAllCompleteScreen {} },
        Component { NewProductAllRejectedScreen {} }
    ]
}
