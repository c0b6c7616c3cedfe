pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui
import Market.Properties

// The row menu's dialog, at the menu button that opened it: right-aligned with it, below it where
// there is room and above it otherwise. The status switch, "View Schedule" and "Add Schedule".
Popup {
    id: dialog
    required property MyPropertyScreenState screenState
    parent: Overlay.overlay
    property string propertyId
    signal addSchedule(string propertyId)

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(260, parent ? parent.width - 32 : 260)
    // The opener's place in the window (the overlay fills the window).
    property rect opener
    readonly property real margin: 8
    x: parent ? Math.max(margin, Math.min(opener.x + opener.width - width, parent.width - width - margin)) : 0
    y: {
        if (!parent)
            return 0
        const below = opener.y + opener.height
        if (below + height + margin <= parent.height)
            return below
        return Math.max(margin, opener.y - height)
    }
    padding: 12
    background: Rectangle { radius: 16; color: Theme.card }

    contentItem: dialog.face
    // Made with the property action dialog, not deferred as Qt would: its parts are named by id.
    readonly property Flickable face: Flickable {
        implicitHeight: entries.implicitHeight
        contentHeight: entries.implicitHeight
        clip: true
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Property actions")
        Column {
            id: entries
            width: parent.width
            spacing: 4
            Row {
                spacing: 10
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: Icons.schedule
                    font.family: Icons.family
                    font.pixelSize: Theme.largeIconSize
                    color: Theme.accentText
                    Accessible.ignored: true
                }
                BrandText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Status"); font.pixelSize: Theme.headingSize }
                Switch {
                    id: statusSwitch
                    anchors.verticalCenter: parent.verticalCenter
                    checked: dialog.screenState.statusOn
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("Status")
                    Accessible.onPressAction: toggle()
                    Accessible.onToggleAction: toggle()
                    onToggled: dialog.screenState.statusOn = checked
                }
            }
            ActionEntry {
                glyph: Icons.viewSchedule
                text: qsTr("View Schedule")
                onClicked: dialog.screenState.viewSchedule(dialog.propertyId)
            }
            ActionEntry {
                glyph: Icons.bookedViewing
                text: qsTr("Add Schedule")
                onClicked: {
                    dialog.close()
                    dialog.addSchedule(dialog.propertyId)
                }
            }
        }
    }
}
