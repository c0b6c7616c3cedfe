pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// A picture named for assistive technology.
Image {
    property string description
    fillMode: Image.PreserveAspectFit
    asynchronous: false
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
