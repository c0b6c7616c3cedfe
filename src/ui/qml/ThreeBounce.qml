pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// Three dots growing and shrinking in turn, one cycle per 1.4 seconds.
Row {
    id: spinner
    property color color: Theme.accentText
    property int size: Theme.spinnerSize
    property int duration: 1400
    spacing: 0
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    Repeater {
        model: 3
        Item {
            id: dot
            required property int index
            width: spinner.size / 2
            height: width
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: width
                radius: width / 2
                color: spinner.color
                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    running: spinner.visible
                    PropertyAction { value: 0 }
                    PauseAnimation { duration: dot.index * spinner.duration * 0.16 }
                    NumberAnimation { from: 0; to: 1; duration: spinner.duration * 0.34; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 1; to: 0; duration: spinner.duration * 0.34; easing.type: Easing.InOutQuad }
                    PauseAnimation { duration: spinner.duration * (0.32 - dot.index * 0.16) }
                }
            }
        }
    }
}
