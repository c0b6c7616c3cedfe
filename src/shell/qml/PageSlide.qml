pragma ComponentBehavior: Bound
import QtQuick

// One page's part of a stack transition: a slide along x with a fade, as Material's stack moves pages.
ParallelAnimation {
    id: slide
    property real fromX
    property real toX
    property bool fadeIn
    NumberAnimation { property: "x"; from: slide.fromX; to: slide.toX; duration: 200; easing.type: Easing.OutCubic }
    NumberAnimation {
        property: "opacity"; from: slide.fadeIn ? 0 : 1; to: slide.fadeIn ? 1 : 0
        duration: 200; easing.type: Easing.OutCubic
    }
}
