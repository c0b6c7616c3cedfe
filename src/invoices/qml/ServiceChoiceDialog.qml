pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// "Select Service": the provider's services by name; a tap chooses one for the line that opened it.
Dialog {
    id: dialog
    property var names: []
    property int row: -1
    signal chosen(int row, int service)
    function openFor(line) {
        row = line
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(340, parent ? parent.width - 40 : 340)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 16; color: Theme.card }
    title: qsTr("Select Service")
    header: BrandText {
        text: dialog.title
        padding: 20
        bottomPadding: 8
        font.pixelSize: Theme.choiceTitleSize
        font.bold: true
        Accessible.role: Accessible.Heading
    }

    contentItem: dialog.face
    // Made with the dialog, not deferred as Qt would: its parts are named by id.
    readonly property ListView face: ListView {
        id: list
        readonly property real screenHeight: dialog.parent ? dialog.parent.height : 800
        implicitHeight: Math.max(0.2 * screenHeight, Math.min(contentHeight, 0.7 * screenHeight))
        clip: true
        // Made when the dialog opens: a closed dialog costs the form nothing, however many services.
        model: dialog.visible ? dialog.names : []
        Accessible.role: Accessible.List
        Accessible.name: dialog.title
        delegate: ItemDelegate {
            id: choice
            required property string modelData
            required property int index
            width: list.width
            height: 45
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                dialog.chosen(dialog.row, index)
                dialog.close()
            }
            contentItem: BrandText {
                text: choice.modelData
                font.pixelSize: Theme.choiceSize
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
