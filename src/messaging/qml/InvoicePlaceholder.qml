import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Messaging

// Stands in for invoice creation and the invoice page until they exist: the title and the id.
BrandPage {
    id: page
    property string inquiryId
    property string invoiceId
    background: Rectangle { color: Theme.white }
    Accessible.role: Accessible.Pane
    Accessible.name: "Invoice"
    header: BrandTitleBar {
        title: "Invoice"
        showBack: true
        onBackClicked: Navigator.pop()
    }
    BrandText {
        anchors.centerIn: parent
        text: page.inquiryId.length ? "Inquiry " + page.inquiryId : "Invoice " + page.invoiceId
        font.pixelSize: 18
    }
}
