pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Invoices

// One line of an invoice: the service box (opens the choice), Price and Quantity, and the cancel icon
// at the right of the whole line. Every change reports the line to `lines`.
Item {
    id: line
    required property int index
    required property int lineId
    required property string serviceText
    required property string price
    required property string qty
    required property bool removable
    property InvoiceFormLines lines
    signal chooseService(int row)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        x: 18
        width: parent.width - 18
        Item { width: 1; height: 20 }
        AbstractButton {
            id: serviceBox
            width: parent.width - 35
            height: 55
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: line.serviceText
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            function accessiblePressAction() { clicked() }
            onClicked: line.chooseService(line.index)
            background: Rectangle {
                radius: 10
                color: Theme.card
                border.width: serviceBox.visualFocus ? 2 : 1
                border.color: serviceBox.visualFocus ? Theme.focusRing : Theme.fieldOutline
            }
            contentItem: Item {
                BrandText {
                    x: 14
                    y: 15
                    width: parent.width - 28
                    elide: Text.ElideRight
                    text: line.serviceText
                    font.pixelSize: Theme.fieldTextSize
                    Accessible.ignored: true
                }
            }
        }
        Item { width: 1; height: 15 }
        OutlinedField {
            width: parent.width - 35
            label: qsTr("Price")
            value: line.price
            onEdited: (text) => line.lines.setPrice(line.index, text)
        }
        Item { width: 1; height: 20 }
        OutlinedField {
            width: parent.width - 25
            label: qsTr("Quantity")
            value: line.qty
            onEdited: (text) => line.lines.setQty(line.index, text)
        }
        Item { width: 1; height: 20 }
    }
    IconButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        glyph: Icons.cancel
        color: line.removable ? Theme.textMuted : Theme.outline
        text: qsTr("Remove line")
        onClicked: line.lines.remove(line.index)
    }
}
