pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Invoices

// `AddInvoicesScreen`: the customer's details and the invoice lines, then Save. The loads start after
// the first frame (which shows the spinner); the form shows with the first answer.
BrandPage {
    id: page
    property string inquiryId
    readonly property alias invoiceState: invoiceState
    background: Rectangle { color: Theme.page }
    header: BrandTitleBar {
        title: qsTr("Invoice")
        titleSize: Theme.subpageTitleSize
        titleBold: false
        showBack: true
        onBackClicked: Navigator.pop()
    }

    AddInvoicesScreenState {
        id: invoiceState
        inquiryId: page.inquiryId
    }
    Connections {
        id: firstFrame
        target: page.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            invoiceState.afterFirstFrame()
        }
    }

    component SectionTitle: BrandText {
        x: 18
        font.pixelSize: Theme.headingSize
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }
    component Gap: Item { width: 1 }

    ThreeBounce {
        anchors.centerIn: parent
        visible: !invoiceState.formShown
        size: Theme.spinnerSize
        color: Theme.accentText
    }
    Flickable {
        id: scroller
        anchors.fill: parent
        visible: invoiceState.formShown
        contentHeight: form.implicitHeight
        clip: true
        Column {
            id: form
            width: scroller.width
            Gap { height: 20 }
            SectionTitle { text: qsTr("Customer Information") }
            Gap { height: 30 }
            Grid {
                x: 18
                width: parent.width - 33
                columns: 2
                columnSpacing: 10
                rowSpacing: 20
                readonly property real half: (width - columnSpacing) / 2
                OutlinedField {
                    width: parent.half
                    label: qsTr("Name")
                    value: invoiceState.customer.name
                    error: invoiceState.customer.nameError
                    onEdited: (text) => invoiceState.customer.name = text
                }
                OutlinedField {
                    width: parent.half
                    label: qsTr("Email")
                    value: invoiceState.customer.email
                    error: invoiceState.customer.emailError
                    onEdited: (text) => invoiceState.customer.email = text
                }
                OutlinedField {
                    width: parent.half
                    label: qsTr("Phone")
                    value: invoiceState.customer.phone
                    error: invoiceState.customer.phoneError
                    onEdited: (text) => invoiceState.customer.phone = text
                }
                OutlinedField {
                    width: parent.half
                    label: qsTr("Address")
                    value: invoiceState.customer.address
                    error: invoiceState.customer.addressError
                    onEdited: (text) => invoiceState.customer.address = text
                }
            }
            Gap { height: 15 }
            SectionTitle { text: qsTr("Invoice Description") }
            Gap { height: 5 }
            Rectangle {  // a raised card: lifted by a soft shadow
                x: 4
                width: parent.width - 8
                height: lineColumn.implicitHeight
                radius: 4
                color: Theme.card
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: -6
                    anchors.leftMargin: -1
                    anchors.rightMargin: -1
                    radius: parent.radius + 2
                    color: Theme.fieldShadow
                }
                Column {
                    id: lineColumn
                    width: parent.width
                    Repeater {
                        model: invoiceState.lines
                        delegate: InvoiceFormLine {
                            width: lineColumn.width
                            lines: invoiceState.lines
                            onChooseService: (row) => serviceChoice.openFor(row)
                        }
                    }
                }
            }
            Gap { height: 20 }
            FilledButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 40
                radius: 20
                fontSize: Theme.pageActionTextSize
                color: Theme.brandMiddle
                text: qsTr("Addd More +")
                // Lines follow the first one, which comes when the services have loaded.
                enabled: invoiceState.linesReady
                onClicked: invoiceState.addLine()
            }
            Gap { height: 20 }
            BrandText {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width - 36)
                visible: invoiceState.saveError.length > 0 && !invoiceState.saving
                text: invoiceState.saveError
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.errorText
                bottomPadding: 8
                Accessible.role: Accessible.AlertMessage
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: invoiceState.saving
                running: visible
                Accessible.name: qsTr("Saving")
            }
            BrandButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !invoiceState.saving
                enabled: !invoiceState.saving
                width: 200
                height: 45
                radius: 25
                fontSize: Theme.buttonTextSize
                text: qsTr("Save")
                onClicked: invoiceState.invoicePostData()
            }
            Gap { height: 40 }
        }
    }
    ServiceChoiceDialog {
        id: serviceChoice
        names: invoiceState.serviceNames
        onChosen: (row, service) => invoiceState.chooseService(row, service)
    }
}
