pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// Two dots chasing round a circle, one cycle per two seconds. Each dot swells from nothing to full size
// and back once a cycle, half a cycle after the other, so one is shrinking while the other grows and
// the spinner never shows nothing.
Item {
    id: spinner
    property color color: Theme.accentText
    property int size: Theme.spinnerSize
    property int duration: 2000
    // Where the cycle is, from 0 to 1.
    property real phase
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    // A dot's size at a point of its own cycle: up over the first half, down over the second, eased in
    // and out.
    function swell(at) {
        const p = at - Math.floor(at)
        const x = p < 0.5 ? 2 * p : 2 - 2 * p
        return x < 0.5 ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x)
    }

    NumberAnimation on phase {
        from: 0; to: 1; duration: spinner.duration; loops: Animation.Infinite
        running: spinner.visible
    }

    Item {
        id: ring
        anchors.fill: parent
        RotationAnimator on rotation {
            from: 0; to: 360; duration: spinner.duration; loops: Animation.Infinite
            running: spinner.visible
        }
        Rectangle {
            width: spinner.size * 0.6
            height: width
            radius: width / 2
            color: spinner.color
            x: (spinner.size - width) / 2
            scale: spinner.swell(spinner.phase)
        }
        Rectangle {
            width: spinner.size * 0.6
            height: width
            radius: width / 2
            color: spinner.color
            x: (spinner.size - width) / 2
            y: spinner.size - height
            scale: spinner.swell(spinner.phase + 0.5)
        }
    }
}
