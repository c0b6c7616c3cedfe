import QtQuick
import QtQuick.Controls
import Market.Ui

// Stands in for an invoice's details page until it is built: its title bar and the invoice it is for.
BrandPage {
    id: page
    property var invoiceId
    background: Rectangle { color: Theme.grey100 }
    Accessible.role: Accessible.Pane
    Accessible.name: title

    header: BrandTitleBar {
        title: page.title
        showBack: true
        onBackClicked: Navigator.pop()
    }
    BrandText {
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "The details of this invoice will be shown here."
        color: Theme.grey700
        font.pixelSize: 16
    }
}
