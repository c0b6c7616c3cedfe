import QtQuick
import Market.Ui

// Stands in for the invoice lists under a hub's "Services" tab until they are built.
Item {
    BrandText {
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Service invoices will be listed here."
        color: Theme.grey700
        font.pixelSize: 16
    }
}
