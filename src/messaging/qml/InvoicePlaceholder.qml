import QtQuick
import QtQuick.Controls
import Market.Messaging
import Market
import "../ui"

// Stands in for invoice creation and the invoice page until they exist: the title and the id.
Page {
    id: page
    property string inquiryId
    property string invoiceId
    background: Rectangle { color: "white" }
    Accessible.role: Accessible.Pane
    Accessible.name: ChatTexts.invoice
    header: BrandTitleBar {
        title: ChatTexts.invoice
        showBack: true
        onBackClicked: Navigator.pop()
    }
    BrandText {
        anchors.centerIn: parent
        text: page.inquiryId.length ? "Inquiry " + page.inquiryId : "Invoice " + page.invoiceId
        font.pixelSize: 18
    }
}
