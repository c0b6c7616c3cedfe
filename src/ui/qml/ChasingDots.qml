import QtQuick
import Market.Ui

// Two dots chasing round a circle, one cycle per two seconds.
Item {
    id: spinner
    property color color: Theme.indigo
    property int size: 50
    property int duration: 2000
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: "Loading"

    Item {
        id: ring
        anchors.fill: parent
        RotationAnimator on rotation {
            from: 0; to: 360; duration: spinner.duration; loops: Animation.Infinite
            running: spinner.visible
        }
        Repeater {
            model: 2
            Rectangle {
                required property int index
                width: spinner.size * 0.6
                height: width
                radius: width / 2
                color: spinner.color
                x: (spinner.size - width) / 2
                y: index === 0 ? 0 : spinner.size - height
                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    running: spinner.visible
                    PauseAnimation { duration: index * spinner.duration / 4 }
                    NumberAnimation { from: 0; to: 1; duration: spinner.duration / 4; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 1; to: 0; duration: spinner.duration / 4; easing.type: Easing.InOutQuad }
                    PauseAnimation { duration: spinner.duration / 2 - index * spinner.duration / 4 }
                }
            }
        }
    }
}
