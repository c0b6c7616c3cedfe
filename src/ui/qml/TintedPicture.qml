pragma ComponentBehavior: Bound
import QtQuick
import Market.Ui

// A picture from the resources filled with one colour; named for assistive technology.
Image {
    property string resource   // e.g. "qrc:/assets/images/chat.png"
    property color tint: "transparent"
    property string description
    source: resource.length === 0 ? ""
          : tint.a === 0 ? resource
          : "image://tinted/" + tint.toString().replace("#", "%23") + "/" + resource.replace("qrc:/", "")
    sourceSize.width: width * 2
    sourceSize.height: height * 2
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
