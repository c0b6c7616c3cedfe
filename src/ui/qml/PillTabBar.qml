pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Market.Ui

// A row of rounded tab buttons: the chosen one dark blue with a white bold label, the others light grey
// with a black one. Labels are shown as given (pages pad them with spaces); assistive technology reads
// them trimmed. The row scrolls sideways when the tabs are wider than the page.
ListView {
    id: bar
    property var labels: []
    signal tapped(int index)
    orientation: ListView.Horizontal
    spacing: 8
    implicitHeight: 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: labels
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Tabs")
    onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

    // A TabButton, so a screen reader reads each one as a tab.
    delegate: TabButton {
        id: tab
        required property int index
        required property string modelData
        readonly property bool selected: index === bar.currentIndex
        height: bar.height
        text: modelData
        checkable: false
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.PageTab
        Accessible.name: modelData.trim()
        Accessible.checkable: true
        Accessible.checked: selected
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.onPressAction: if (enabled) clicked()
        onClicked: bar.tapped(index)
        // A tab reached by Tab or a screen reader is shown whole, though the bar has scrolled it out.
        onActiveFocusChanged: if (activeFocus) bar.positionViewAtIndex(index, ListView.Contain)
        background: Rectangle {
            radius: height / 2
            color: tab.selected ? Theme.accentStrong : Theme.tabIdle
            border.width: tab.visualFocus ? 2 : 0
            border.color: Theme.focusRing
        }
        contentItem: Text {
            textFormat: Text.PlainText
            text: tab.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSize
            font.bold: tab.selected
            color: tab.selected ? Theme.textOnAccent : Theme.text
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
        leftPadding: 4
        rightPadding: 4
    }
}
