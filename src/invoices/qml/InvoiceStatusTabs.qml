pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// The five status tabs of an invoice list family, labels padded as the lists have them.
TabbedPages {
    padding: 13
    labels: [qsTr("  All Invoices   "), qsTr(" Confirmed Invoices "), qsTr(" Processing Invoices "), qsTr("  Completed  Invoices  "),
             qsTr(" Rejected Invoices ")]
}
