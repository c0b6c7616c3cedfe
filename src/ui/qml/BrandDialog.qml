pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Market.Ui

// A modal dialog with a title, a text and a row of buttons, each {text, color}; white labels on a
// coloured fill, or the plain text button look when no colour is given. Escape closes it.
Dialog {
    id: dialog
    property string text
    property var buttons: [{ text: qsTr("OK") }]
    signal triggered(int index, string label)

    modal: true
    // The elevation shadow is a layer that kept the size of the dialog's first frame, so the fill covered
    // only the title; a flat card draws whole.
    Material.elevation: 0
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(320, parent ? parent.width - 48 : 320)
    font.family: Theme.fontFamily

    contentItem: BrandText {
        text: dialog.text
        font.pixelSize: Theme.messageSize
        color: dialog.palette.windowText
        wrapMode: Text.Wrap
    }
    // Buttons in reading order, right-aligned, so Tab and Shift+Tab follow what the member reads.
    footer: Item {
        implicitHeight: buttonRow.implicitHeight
        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8
            padding: 12
            Repeater {
                id: buttonRepeater
                model: dialog.buttons
                delegate: Button {
                    id: button
                    required property var modelData
                    required property int index
                    text: modelData.text
                    flat: !modelData.color
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: modelData.text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    function accessiblePressAction() { if (enabled) clicked() }
                    background: Rectangle {
                        implicitWidth: 64
                        implicitHeight: 40
                        radius: 4
                        color: button.modelData.color ? button.modelData.color : "transparent"
                        border.width: button.visualFocus ? 2 : 0
                        border.color: Theme.focusRing
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: button.modelData.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.buttonTextSize
                        font.bold: true
                        color: button.modelData.color ? Theme.textOnAccent : Theme.accentText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: dialog.triggered(index, modelData.text)
                }
            }
        }
    }
    // The first button answers Return and Space at once, and shows its focus ring, as if Tab had brought
    // the focus there; Escape still closes.
    onOpened: {
        const first = buttonRepeater.itemAt(0)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    // Once closed, the focus goes back where it was before, so the member goes on there (Qt would leave it
    // with the window's content, where no control has it).
    property Item focusBefore: null
    onAboutToShow: focusBefore = parent && parent.Window.window ? parent.Window.window.activeFocusItem : null
    onClosed: {
        if (focusBefore && focusBefore.visible)
            focusBefore.forceActiveFocus(Qt.PopupFocusReason)
        focusBefore = null
    }
}
