pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// A short message in the centre of the window: indigo background, white text of size 16, about two
// seconds. Announced to assistive technology as an alert.
Rectangle {
    id: toast
    property string text
    property int duration: 2000
    function show(message) {
        text = message
        opacity = 1
        hideTimer.restart()
    }
    z: 1001
    anchors.centerIn: parent
    width: Math.min(label.implicitWidth + 32, parent ? parent.width - 48 : 300)
    height: label.implicitHeight + 20
    radius: 6
    color: Theme.accent
    opacity: 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 150 } }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    BrandText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, toast.parent ? toast.parent.width - 80 : 268)
        text: toast.text
        color: Theme.textOnAccent
        font.pixelSize: Theme.messageSize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Timer { id: hideTimer; interval: toast.duration; onTriggered: toast.opacity = 0 }
}
