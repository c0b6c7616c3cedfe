pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Market.Ui

// The application-wide modal spinner: white ring on a dark box, size 30, radius 5, no text. While it
// shows, taps and keys do not reach the pages beneath.
Item {
    id: overlay
    property bool running: false
    visible: running
    z: 1000
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }
    Keys.onPressed: (event) => event.accepted = true
    // It holds the keys while it shows and hands them back once gone: Qt leaves the focus with a hidden
    // item, where no key does anything.
    property Item focusBefore: null
    onVisibleChanged: {
        if (visible) {
            focusBefore = Window.activeFocusItem
            forceActiveFocus()
        } else {
            if (focusBefore && focusBefore.visible)
                focusBefore.forceActiveFocus()
            focusBefore = null
        }
    }

    // Built on first use, by a Repeater of one (Qt 6.4's Loader refuses a bound component): start-up does
    // not pay for a spinner it does not show.
    Repeater {
        model: overlay.running ? 1 : 0
        delegate: Rectangle {
            anchors.centerIn: parent
            width: 30 + 2 * 15
            height: width
            radius: 5
            color: Theme.spinnerBox
            BusyIndicator {
                anchors.centerIn: parent
                width: 30
                height: 30
                padding: 0
                running: true
                Material.accent: Theme.textOnAccent
                Accessible.ignored: true
            }
        }
    }
}
