pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// A member's picture cut to a circle; named for assistive technology.
Image {
    property string address     // qrc: or http(s): address of the picture
    property string description
    source: address.length > 0 ? "image://circle/" + address : ""
    sourceSize.width: width * 2
    sourceSize.height: height * 2
    asynchronous: true
    cache: false  // the picture provider keeps its pictures
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
