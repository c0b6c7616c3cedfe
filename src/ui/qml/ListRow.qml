pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A list row that opens something: a tap, Return, Enter or a screen reader's press clicks it. It reads
// as one list item named by the texts it shows, in reading order, so a member who hears the name knows
// the row as well as one who sees it. A row that takes the focus (Tab, the arrows, a screen reader)
// scrolls into view.
ItemDelegate {
    id: row
    required property int index
    // What the row shows, in reading order; empty texts are left out and padding is trimmed.
    property var readings: []

    focusPolicy: Qt.StrongFocus
    // Qt reads an ItemDelegate as a list item whatever role is set; its only press action is this one.
    Accessible.role: Accessible.ListItem
    Accessible.name: readings.map((text) => String(text).trim()).filter((text) => text.length > 0).join(", ")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.onPressAction: if (enabled) clicked()
    onActiveFocusChanged: if (activeFocus && ListView.view) ListView.view.positionViewAtIndex(index, ListView.Contain)
}
