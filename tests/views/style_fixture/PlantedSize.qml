pragma ComponentBehavior: Bound
import QtQuick

// A view the style gate must refuse: a size written as a number instead of the theme's named one.
Text {
    text: "Thirteen"
    font.pixelSize: 13
}
