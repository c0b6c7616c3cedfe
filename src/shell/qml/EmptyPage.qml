import QtQuick
import QtQuick.Controls

// The blank page some tab indexes lead to.
Page {
    background: Rectangle { color: "white" }
}
