pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// The five status tabs of an order list family, labels padded as the lists have them.
TabbedPages {
    padding: 13
    labels: [qsTr("         All           "), qsTr("    Pending     "), qsTr("       Processing     "), qsTr("       Complete     "),
             qsTr("       Reject     ")]
}
