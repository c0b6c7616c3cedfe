pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// "Cancel" and "OK" at the foot of a picker, right-aligned in reading order.
Item {
    id: buttons
    signal cancelled()
    signal confirmed()
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.right: parent.right
        padding: 8
        spacing: 8
        Repeater {
            model: [qsTr("Cancel"), qsTr("OK")]
            Button {
                required property string modelData
                required property int index
                text: modelData
                flat: true
                focusPolicy: Qt.StrongFocus
                font.family: Theme.fontFamily
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                function accessiblePressAction() { if (enabled) clicked() }
                onClicked: index === 0 ? buttons.cancelled() : buttons.confirmed()
            }
        }
    }
}
